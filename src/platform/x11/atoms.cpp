/*
 * Keeps one table of names and atoms for each X connection, so that a name costs at most one
 * question to the server. InternAtoms fills the table ahead of use and AtomNamed reads it, adding
 * what it lacks; both go through Ask, which sends a request, and Answer, which waits for its
 * reply. AtomNames goes the other way, from atoms to names, and leaves the tables alone.
 */
#include "platform/x11/atoms.h"

#include <xcb/xcb.h>

#include <cstring>
#include <map>

#include "platform/x11/reply.h"

namespace platform::x11 {

namespace {

// A name missing here still works through AtomNamed, but its first use then waits on the server.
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

using Table = std::map<std::string, xcb_atom_t>;

// Never destroyed: forms unloaded at exit still name atoms.
std::map<xcb_connection_t*, Table>& Tables() {
    static auto* tables = new std::map<xcb_connection_t*, Table>;
    return *tables;
}

// The 0 has the server create an atom that does not exist yet, so XCB_ATOM_NONE in a table means
// that the request failed.
xcb_intern_atom_cookie_t Ask(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t Answer(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    const auto reply = xcb_reply::Own(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void InternAtoms(xcb_connection_t* c) {
    if (c == nullptr)
        return;
    Table& known = Tables()[c];
    std::vector<std::pair<const char*, xcb_intern_atom_cookie_t>> asked;
    for (const char* name : kNames)
        if (known.count(name) == 0)
            asked.emplace_back(name, Ask(c, name));
    for (const auto& [name, cookie] : asked) known[name] = Answer(c, cookie);
}

// A failed lookup is stored as 0 like any other answer, and is not asked again until ForgetAtoms
// drops the table.
uint32_t AtomNamed(xcb_connection_t* c, const char* name) {
    if (c == nullptr)
        return 0;
    Table& known = Tables()[c];
    auto it = known.find(name);
    if (it == known.end())  // asked once, then known
        it = known.emplace(name, Answer(c, Ask(c, name))).first;
    return it->second;
}

// The result can be shorter than the input: of three atoms with the second unknown, names[1]
// belongs to the third.
std::vector<std::string> AtomNames(xcb_connection_t* c, const std::vector<uint32_t>& atoms) {
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    for (uint32_t atom : atoms) cookies.push_back(xcb_get_atom_name(c, atom));
    std::vector<std::string> names;
    for (xcb_get_atom_name_cookie_t cookie : cookies) {
        const auto reply = xcb_reply::Own(xcb_get_atom_name_reply(c, cookie, nullptr));
        if (reply)
            names.emplace_back(
                xcb_get_atom_name_name(reply.get()),
                static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
    }
    return names;
}

// Tables are keyed by the connection's address, which a later connection may get again; it would
// then find the old atoms.
void ForgetAtoms(xcb_connection_t* c) {
    Tables().erase(c);
}

}  // namespace platform::x11
