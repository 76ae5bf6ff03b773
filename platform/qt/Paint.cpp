/*
 * Carries one paint from BeginPaint through the drawing calls to EndPaint on a heap-allocated
 * context. A drawing call adds to the context's record and, while the painter is active, also
 * draws. EndPaint moves the record to a static store shared by all windows, so LastPaintRecord
 * returns a copy of the paint that ended last.
 */
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/Backend.h"
#include "platform/IconSize.h"
#include "platform/qt/Icon.h"
#include "platform/qt/Window.h"

struct HDC__ {
    HWND window = nullptr;
    // Declared before the painter, so destroyed after it: a painter must not outlive the image it
    // draws on.
    QImage unseen;  // where painting goes outside the window system's request
    QPainter painter;
    std::vector<afx::backend::PaintOperation> record;
};

namespace afx::backend {

namespace {

std::vector<PaintOperation>& LastRecord() {
    static std::vector<PaintOperation> record;
    return record;
}

}  // namespace

HDC BeginPaint(HWND window) {
    if (window == nullptr || window->widget == nullptr) {
        return nullptr;
    }
    auto dc = std::make_unique<HDC__>();
    dc->window = window;
    QWidget* widget = window->widget;
    // Qt lets a painter open on a widget only during its paint event; at other times the drawing
    // goes to an image of the same size.
    if (window->paintEvent != nullptr) {
        dc->painter.begin(widget);
    } else {
        dc->unseen = QImage(widget->size(), QImage::Format_ARGB32_Premultiplied);
        dc->painter.begin(&dc->unseen);
    }
    return dc.release();
}

void EndPaint(HWND, HDC dc) {
    if (dc == nullptr) {
        return;
    }
    std::unique_ptr<HDC__> owned(dc);
    if (owned->painter.isActive()) {
        owned->painter.end();
    }
    LastRecord() = std::move(owned->record);
}

bool DrawIcon(HDC dc, int x, int y, HICON icon) {
    if (dc == nullptr) {
        return false;
    }
    // Recorded before the null check, so a call without an icon returns false but still shows in
    // the record.
    dc->record.push_back({PaintOperation::Kind::DrawIcon, x, y, icon});
    if (icon == nullptr) {
        return false;
    }
    if (dc->painter.isActive()) {
        dc->painter.drawImage(QPoint(x, y), IconImage(icon, kIconSize));
    }
    return true;
}

void EraseIconBackground(HWND window, HDC dc) {
    if (dc == nullptr) {
        return;
    }
    dc->record.push_back({PaintOperation::Kind::EraseIconBackground, 0, 0, nullptr});
    if (dc->painter.isActive() && window != nullptr && window->widget != nullptr) {
        QWidget* widget = window->widget;
        dc->painter.fillRect(widget->rect(), widget->palette().window());
    }
}

std::vector<PaintOperation> LastPaintRecord() {
    return LastRecord();
}

}  // namespace afx::backend
