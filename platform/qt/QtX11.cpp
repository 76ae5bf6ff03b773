/*
 * Asks the X server, over the connection Qt already has, whether a window manager runs, and has
 * that window manager start a keyboard move. What is known of it comes from properties on the root
 * window: the name is first turned into an atom, then the property is read, and each step waits
 * for the server's reply. StartX11KeyboardMove checks for support before it sends anything,
 * because the message itself gets no answer.
 */
#include "platform/qt/QtX11.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace afx::backend {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence free instead of delete.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The interface is null when Qt runs on a platform other than X11. The connection stays Qt's and
// must not be closed here.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The iterator starts at the first screen and is not advanced, so this is that screen's root.
xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// An atom that exists already (XCB_ATOM_NONE for one that does not: then
// no client uses it).
xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name) {
    const Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The root window's property, of the type and at most length 32-bit items.
Owned<xcb_get_property_reply_t> RootProperty(xcb_connection_t* connection, xcb_atom_t property,
                                             xcb_atom_t type, std::uint32_t length) {
    // A failed request gives a null reply, its error dropped, so callers test the pointer before
    // they read from it.
    return {
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, Root(connection), property, type, 0, length), nullptr),
        &std::free};
}

bool WindowManagerRuns(xcb_connection_t* connection) {
    const xcb_atom_t check = ExistingAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE) {
        return false;
    }
    const auto property = RootProperty(connection, check, XCB_ATOM_WINDOW, 1);
    // A property that is not set still yields a reply, with type None and no value, so type and
    // length are tested too. Four bytes are one window identifier.
    return property && property->type == XCB_ATOM_WINDOW &&
           xcb_get_property_value_length(property.get()) >= 4;
}

// The running window manager lists the atom among those it supports
// (_NET_SUPPORTED).
bool WindowManagerSupports(xcb_connection_t* connection, xcb_atom_t atom) {
    const xcb_atom_t supported = ExistingAtom(connection, "_NET_SUPPORTED");
    if (atom == XCB_ATOM_NONE || supported == XCB_ATOM_NONE || !WindowManagerRuns(connection)) {
        return false;
    }
    // At most 4096 atoms are read, 16384 bytes; the search does not look beyond them.
    const auto property = RootProperty(connection, supported, XCB_ATOM_ATOM, 4096);
    if (!property || property->type != XCB_ATOM_ATOM) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
    // The length is in bytes and an atom takes four: a value of 240 bytes holds 60 atoms.
    const int count = xcb_get_property_value_length(property.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == atom) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool X11WindowManagerRuns() {
    xcb_connection_t* connection = Connection();
    return connection != nullptr && WindowManagerRuns(connection);
}

bool StartX11KeyboardMove(QWidget& window) {
    xcb_connection_t* connection = Connection();
    // A widget not yet given a native window has no handle; winId below would create one just to
    // move it.
    if (connection == nullptr || window.windowHandle() == nullptr) {
        return false;
    }
    const xcb_atom_t moveResize = ExistingAtom(connection, "_NET_WM_MOVERESIZE");
    if (!WindowManagerSupports(connection, moveResize)) {
        return false;
    }
    constexpr std::uint32_t kMoveKeyboard = 10;    // _NET_WM_MOVERESIZE_MOVE_KEYBOARD
    constexpr std::uint32_t kFromApplication = 1;  // the source indication of a program
    const QPoint centre = window.frameGeometry().center();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = moveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(centre.x());
    message.data.data32[1] = static_cast<std::uint32_t>(centre.y());
    message.data.data32[2] = kMoveKeyboard;
    message.data.data32[3] = 0;  // no button: the keyboard's
    message.data.data32[4] = kFromApplication;
    // It goes to the root window with the masks a window manager listens under; message.window
    // names the window to be moved.
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests, so without the flush the message could stay in the program. True then
    // means that it was sent, not that the move has begun.
    xcb_flush(connection);
    return true;
}

}  // namespace afx::backend
