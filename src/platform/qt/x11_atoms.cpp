// Every X atom the backend names, looked up in one batch once Qt has connected
// (every request first, then every reply: one wait on the server, not one an
// atom), so that no frame ever waits on the server for an atom.
#include <xcb/xcb.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/x11.h"
#include "platform/qt/xcb_reply.h"

namespace platform::qt::x11 {

namespace {

constexpr const char* kNames[] = {
    // what a window is, and its place in taskbars and pagers
    "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_DND", "_NET_WM_NAME",
    "UTF8_STRING", "_NET_WM_PID", "WM_PROTOCOLS", "WM_TAKE_FOCUS",
    // who holds the keyboard
    "_NET_SUPPORTING_WM_CHECK", "_NET_WM_WINDOW_TYPE_DESKTOP",
    // compositors
    "_COMPTON_SHADOW", "_NET_WM_CM_S0",
    // the panels and their work area
    "_NET_CLIENT_LIST", "_NET_WM_STRUT_PARTIAL", "_NET_WM_STRUT",
    // requests to the window manager, which the stacking watch hears on the root
    "_NET_ACTIVE_WINDOW", "WM_CHANGE_STATE", "_KDE_WM_CHANGE_STATE", "_NET_CLOSE_WINDOW",
    "_NET_MOVERESIZE_WINDOW", "_NET_WM_MOVERESIZE", "_NET_RESTACK_WINDOW",
    "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_DESKTOP", "_NET_CURRENT_DESKTOP",
    "_NET_NUMBER_OF_DESKTOPS", "_NET_SHOWING_DESKTOP", "_NET_WM_FULLSCREEN_MONITORS"};

// Never destroyed: forms unloaded at exit still name atoms.
std::map<std::string, xcb_atom_t>& Known() {
    static auto* known = new std::map<std::string, xcb_atom_t>;
    return *known;
}

xcb_intern_atom_cookie_t Ask(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t Answer(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    const auto reply = xcb_reply::Own(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void InternAtoms() {
    static bool bDone = false;
    xcb_connection_t* c = Connection();
    if (bDone || c == nullptr)
        return;
    bDone = true;
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char* name : kNames) cookies.push_back(Ask(c, name));
    for (std::size_t i = 0; i < cookies.size(); ++i) Known()[kNames[i]] = Answer(c, cookies[i]);
}

uint32_t AtomNamed(const char* name) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return 0;
    InternAtoms();
    auto it = Known().find(name);
    if (it == Known().end())  // a name the list above lacks: asked once, then known
        it = Known().emplace(name, Answer(c, Ask(c, name))).first;
    return it->second;
}

}  // namespace platform::qt::x11
