/*
 * Lends out a QPainter on a window for the length of one paint. BeginPainting hands the caller a
 * context, the paint functions draw through it, and EndPainting must get it back because it
 * deletes it. Outside a paint event the context is still made but its painter stays inactive:
 * drawing is skipped, and PaintIcon returns true all the same.
 */
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "platform/qt/QtIcon.h"
#include "platform/qt/QtWindow.h"

namespace afx::backend {

struct PaintContext {
    // Active only inside Qt's paint event of the window: anywhere else,
    // what is painted goes nowhere.
    QPainter painter;
};

PaintContext* BeginPainting(Window* window) {
    if (window == nullptr) {
        return nullptr;
    }
    auto context = std::make_unique<PaintContext>();
    if (window->paintEvent != nullptr && window->widget != nullptr) {
        context->painter.begin(window->widget);
    }
    return context.release();
}

void EndPainting(Window*, PaintContext* context) {
    std::unique_ptr<PaintContext> owned(context);
    if (owned != nullptr && owned->painter.isActive()) {
        owned->painter.end();
    }
}

bool PaintIcon(PaintContext* context, int x, int y, Icon* icon) {
    if (context == nullptr || icon == nullptr) {
        return false;
    }
    if (context->painter.isActive()) {
        // At ratio 2 the image is 2 * IconSize() pixels wide and carries that ratio, so it still
        // covers IconSize() logical pixels.
        const qreal ratio = context->painter.device()->devicePixelRatioF();
        context->painter.drawImage(QPoint(x, y), IconImage(icon, IconSize(), ratio));
    }
    return true;
}

void PaintIconBackground(Window* window, PaintContext* context) {
    if (context == nullptr || window == nullptr || window->widget == nullptr) {
        return;
    }
    if (context->painter.isActive()) {
        QWidget* widget = window->widget;
        context->painter.fillRect(widget->rect(), widget->palette().window());
    }
}

void PaintDefault(Window* window) {
    if (window == nullptr) {
        return;
    }
    // The cast gives null for a missing widget or one of another class, and nothing is painted.
    if (auto* dialog = dynamic_cast<DialogWindow*>(window->widget.data())) {
        dialog->PaintDefault();
    }
}

}  // namespace afx::backend
