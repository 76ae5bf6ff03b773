#include "platform/qt/QtIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "platform/helpers/IconImage.h"
#include "platform/qt/QtWindow.h"
#include "platform/vocabulary/Resources.h"

namespace afx::backend {

QImage DecodeIconImage(std::span<const std::uint8_t> bits) {
    const std::optional<afx::IconImage> read = ReadIconImage(bits);
    if (!read) {
        return {};
    }
    QImage image(read->width, read->height, QImage::Format_ARGB32);
    for (int y = 0; y < read->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < read->width; ++x) {
            line[x] = read->Pixel(x, y);  // 0xAARRGGBB, as QRgb is
        }
    }
    return image;
}

namespace {

std::vector<std::unique_ptr<Icon>>& Icons() {
    static std::vector<std::unique_ptr<Icon>> icons;
    return icons;
}

}  // namespace

QImage IconImage(const Icon* icon, int size) {
    if (icon == nullptr) {
        return {};
    }
    const QImage* closest = ClosestToSize(std::span<const QImage>(icon->images), size,
                                          [](const QImage& image) { return image.width(); });
    return closest ? *closest : QImage();
}

QImage IconImage(const Icon* icon, int size, qreal ratio) {
    if (icon == nullptr || ratio <= 1) {
        return IconImage(icon, size);
    }
    std::vector<const QImage*> candidates;
    for (const std::vector<QImage>* images : {&icon->drawings, &icon->images}) {
        for (const QImage& image : *images) {
            candidates.push_back(&image);
        }
    }
    // Largest first: between two as close, shrinking draws finer than
    // enlarging.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const QImage* a, const QImage* b) { return a->width() > b->width(); });
    const int pixels = static_cast<int>(std::lround(size * ratio));
    const QImage* const* closest =
        ClosestToSize(std::span<const QImage* const>(candidates), pixels,
                      [](const QImage* image) { return image->width(); });
    if (closest == nullptr) {
        return {};
    }
    QImage image =
        (*closest)->width() == pixels
            ? **closest
            : (*closest)->scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

namespace {

// A window's icon: the icon's images, each offered to the window system at
// the size it has in device pixels. Qt's own engine offers an image's size
// as logical pixels, and the X11 platform sends each offered size at the
// screen's ratio: at 2 it would send each image again at twice its size,
// made from the largest, on every start. Offered up to the icon size
// in logical pixels, what a title bar and a task bar draw: each image more
// is sent to the window system and kept there on every start, and at scale
// 1 that would cost more time than the rest of the window's icon. Drawing
// and pixmaps at any size come from every image, as from Qt's engine.
class WindowIconEngine : public QIconEngine {
public:
    explicit WindowIconEngine(QIcon images) : m_images(std::move(images)) {}

    QIconEngine* clone() const override { return new WindowIconEngine(m_images); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        m_images.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_images.actualSize(size, mode, state);
    }
    // size is in device pixels here: QIcon multiplies by the ratio first.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_images.pixmap(size, 1.0, mode, state);
    }
    bool isNull() override { return m_images.isNull(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = std::max<qreal>(qApp->devicePixelRatio(), 1);
        QList<QSize> sizes;
        for (const QSize& pixels : m_images.availableSizes(mode, state)) {
            const QSize logical(qRound(pixels.width() / ratio), qRound(pixels.height() / ratio));
            if (logical.width() <= IconSize() && !sizes.contains(logical)) {
                sizes.append(logical);
            }
        }
        return sizes;
    }

private:
    QIcon m_images;
};

}  // namespace

const QIcon& IconOf(Icon* icon) {
    static const QIcon none;
    if (icon == nullptr) {
        return none;
    }
    if (icon->icon.isNull()) {
        QIcon images;
        for (const std::vector<QImage>* list : {&icon->images, &icon->drawings}) {
            for (const QImage& image : *list) {
                // As they are: the X11 platform sends an icon's pixels with
                // their colours not multiplied by alpha, as these hold them.
                images.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
            }
        }
        icon->icon = QIcon(new WindowIconEngine(std::move(images)));
    }
    return icon->icon;
}

Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images) {
    auto icon = std::make_unique<Icon>();
    for (const std::span<const std::uint8_t> bits : images) {
        if (QImage image = DecodeIconImage(bits); !image.isNull()) {
            icon->images.push_back(std::move(image));
        }
    }
    if (icon->images.empty()) {
        return nullptr;
    }
    for (const std::span<const std::uint8_t> bits : images) {
        for (const IconDrawing& drawing : AfxIconDrawingsOf(bits)) {
            // The pixels stay where the build put them: the image only reads
            // them, and makes a copy if anything writes to it.
            if (drawing.size > 0 &&
                drawing.pixels.size() == static_cast<std::size_t>(drawing.size) *
                                             static_cast<std::size_t>(drawing.size)) {
                icon->drawings.emplace_back(reinterpret_cast<const uchar*>(drawing.pixels.data()),
                                            drawing.size, drawing.size, drawing.size * 4,
                                            QImage::Format_ARGB32);
            }
        }
    }
    return Icons().emplace_back(std::move(icon)).get();
}

int IconSize() {
    return kIconSize;
}

void FreeIcons() {
    Icons().clear();
}

void SetControlIcon(Window* control, Icon* icon) {
    if (control == nullptr || control->widget == nullptr) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(control->widget.data())) {
        label->setPixmap(
            QPixmap::fromImage(IconImage(icon, IconSize(), label->devicePixelRatioF())));
    }
}

void SetIcons(Window* window, Icon* big, Icon* small) {
    if (window == nullptr || window->widget == nullptr) {
        return;
    }
    // Qt keeps one icon of several sizes for a window: the big one leads.
    window->widget->setWindowIcon(IconOf(big ? big : small));
}

}  // namespace afx::backend
