// Where dialogs are. Qt opens a window where the window manager puts it;
// with no window manager (bare X, the offscreen platform) where the program
// puts it. Moving a widget tells Qt that it has been placed, so Qt's own
// placement of dialogs leaves it there.

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

#include "platform/qt/QtWindow.h"

namespace afx::backend {

namespace {

ScreenRect FromRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// A window manager that follows the window managers' common conventions
// announces itself on the root window (_NET_SUPPORTING_WM_CHECK); the test
// is asked each time, as a window manager may start or stop meanwhile.
bool X11WindowManagerRuns() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return false;
    }
    constexpr const char* kCheck = "_NET_SUPPORTING_WM_CHECK";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(kCheck)), kCheck),
            nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
            nullptr),
        &std::free);
    return property && property->type == XCB_ATOM_WINDOW &&
           xcb_get_property_value_length(property.get()) >= 4;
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

// By the window manager's frame, or the system menu's move command.
bool UserCanMoveWindows() {
    return true;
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
