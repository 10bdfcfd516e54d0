#include "platform/qt/x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace platform::qt::x11 {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

struct Atoms {
    xcb_atom_t state, skipTaskbar, skipPager;
};

const Atoms& TheAtoms(xcb_connection_t* c) {
    static const Atoms atoms{Atom(c, "_NET_WM_STATE"), Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                             Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    return atoms;
}

// Every window of the program lives on the root of the screen it was started on.
xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    static const xcb_window_t root = [&] {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        const xcb_window_t found =
            g ? g->root : xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        std::free(g);
        return found;
    }();
    return root;
}

}  // namespace

void MarkSkipTaskbarBeforeMap(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const Atoms& atoms = TheAtoms(c);
    const xcb_atom_t states[] = {atoms.skipTaskbar, atoms.skipPager};
    // Qt merges its own states into what it finds here when it maps the window.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atoms.state, XCB_ATOM_ATOM, 32, 2, states);
}

void RequestSkipTaskbarAfterMap(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const Atoms& atoms = TheAtoms(c);
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atoms.state;
    event.data.data32[0] = 1;  // _NET_WM_STATE_ADD
    event.data.data32[1] = atoms.skipTaskbar;
    event.data.data32[2] = atoms.skipPager;
    event.data.data32[3] = 1;  // from an application
    xcb_send_event(c, 0, RootOf(c, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

void Flush() {
    if (xcb_connection_t* c = Connection())
        xcb_flush(c);
}

}  // namespace platform::qt::x11
