#include "platform/x11/compositor.h"

#include <xcb/xcb.h>

#include <string>

#include "platform/x11/atoms.h"
#include "platform/x11/reply.h"
#include "platform/x11/screen.h"

namespace platform::x11::compositor {

namespace {

// The window that holds the screen's _NET_WM_CM_S0 selection, XCB_NONE if none.
xcb_window_t Owner(xcb_connection_t* c) {
    const uint32_t selection = AtomNamed(c, "_NET_WM_CM_S0");
    if (c == nullptr || selection == 0)
        return XCB_NONE;
    const auto owner = xcb_reply::Own(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner != nullptr ? owner->owner : XCB_NONE;
}

}  // namespace

bool Running(xcb_connection_t* c) {
    return Owner(c) != XCB_NONE;
}

// xcompmgr names its selection window after itself. It takes an outline of no
// pixels for the end of the window's shape and draws the window's shadow as a
// whole rectangle from then on.
bool ShowsEmptyOutlines(xcb_connection_t* c) {
    const xcb_window_t owner = Owner(c);
    if (owner == XCB_NONE)
        return false;
    const auto name = xcb_reply::Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, owner, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 16), nullptr));
    const bool bXcompmgr =
        name != nullptr &&
        std::string(static_cast<const char*>(xcb_get_property_value(name.get())),
                    static_cast<size_t>(xcb_get_property_value_length(name.get()))) == "xcompmgr";
    return !bXcompmgr;
}

bool MarkFrameWithoutShadow(xcb_connection_t* c, uint32_t window) {
    if (c == nullptr)
        return true;  // nothing to mark
    const xcb_window_t root = DefaultScreen(c)->root;
    xcb_window_t frame = window;
    for (int nDepth = 0; nDepth < 4; ++nDepth) {
        const auto tree =
            xcb_reply::Own(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_NONE};
        if (parent == XCB_NONE)
            return false;
        if (parent == root)
            break;
        frame = parent;
    }
    if (frame == window) {
        // A reparenting window manager maps the window only inside its frame; one
        // that frames nothing (mutter, for a borderless window) maps it on the
        // root, where it is its own top-level (contract.qt.desktop.mutter).
        const auto attributes = xcb_reply::Own(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr));
        const bool bMapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        if (!bMapped)
            return false;  // not taken on (yet)
    }
    const uint32_t nNoShadow = 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, frame, AtomNamed(c, "_COMPTON_SHADOW"),
                        XCB_ATOM_CARDINAL, 32, 1, &nNoShadow);
    return true;
}

}  // namespace platform::x11::compositor
