// Where dialogs are. Qt opens a window where the window manager puts it;
// with no window manager (bare X, the offscreen platform) where the program
// puts it. Moving a widget tells Qt that it has been placed, so Qt's own
// placement of dialogs leaves it there.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/QtWindow.h"
#include "platform/qt/QtX11.h"

namespace afx::backend {

namespace {

ScreenRect FromRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

bool WindowSystemPlacesWindows() {
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb") {
        return X11WindowManagerRuns();
    }
    // Wayland's compositors place every window; the offscreen and minimal
    // platforms have nothing that would.
    return platform != "offscreen" && platform != "minimal";
}

ScreenRect WindowFrame(Window* dialog) {
    if (dialog == nullptr || dialog->parent != nullptr || dialog->widget == nullptr) {
        return {};
    }
    return FromRect(dialog->widget->frameGeometry());
}

ScreenRect WorkArea(Window* dialog) {
    QScreen* screen =
        dialog != nullptr && dialog->widget != nullptr ? dialog->widget->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? FromRect(screen->availableGeometry()) : ScreenRect{};
}

Window* OwnerOf(Window* dialog) {
    if (dialog == nullptr || dialog->parent != nullptr || dialog->widget == nullptr) {
        return nullptr;
    }
    auto* owner = dynamic_cast<DialogWindow*>(dialog->widget->parentWidget());
    return owner != nullptr ? owner->BackendWindow() : nullptr;
}

void MoveWindowTo(Window* dialog, Point topLeft) {
    if (dialog != nullptr && dialog->parent == nullptr && dialog->widget != nullptr) {
        QWidget* window = dialog->widget;
        window->setGeometry(QRect(QPoint(topLeft.x, topLeft.y), window->size()));
    }
}

}  // namespace afx::backend
