#include "platform/x11/stacking.h"

#include <xcb/xcb.h>

#include <algorithm>

#include "platform/x11/atoms.h"
#include "platform/x11/reply.h"
#include "platform/x11/screen.h"

namespace platform::x11::stacking {

namespace {

struct Overlays {
    std::vector<uint32_t> shown;  // bottom to top
    bool bCovered = false;
    uint32_t root = 0;               // watched for its top-level windows once non-zero
    std::vector<uint32_t> requests;  // the atoms of the window manager's requests

    bool Holds(uint32_t id) const {
        return std::find(shown.begin(), shown.end(), id) != shown.end();
    }
};

// Never destroyed: forms unloaded at exit, after every static object of this
// file is gone, still take themselves off it.
Overlays& TheOverlays() {
    static Overlays* overlays = new Overlays;
    return *overlays;
}

void Note(uint32_t window) {
    Overlays& overlays = TheOverlays();
    if (!overlays.Holds(window))
        overlays.bCovered = true;
}

bool IsWindowManagerRequest(const xcb_generic_event_t* event) {
    const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(event);
    const std::vector<uint32_t>& requests = TheOverlays().requests;
    return std::find(requests.begin(), requests.end(), e->type) != requests.end();
}

// Each of these events names the window it was selected on first, the window
// it is about second; the root's copy of a child's event is ours alone.
bool FromRoot(const xcb_generic_event_t* event) {
    const auto* e = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
    const uint32_t root = TheOverlays().root;
    return root != 0 && e->event == root && e->window != root;
}

}  // namespace

void Watch(xcb_connection_t* c) {
    Overlays& overlays = TheOverlays();
    if (c == nullptr || overlays.root != 0)
        return;
    overlays.requests.clear();
    for (const char* name :
         {"_NET_WM_STATE", "_NET_ACTIVE_WINDOW", "WM_CHANGE_STATE", "_KDE_WM_CHANGE_STATE",
          "_NET_CLOSE_WINDOW", "_NET_MOVERESIZE_WINDOW", "_NET_WM_MOVERESIZE",
          "_NET_RESTACK_WINDOW", "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_DESKTOP",
          "_NET_CURRENT_DESKTOP", "_NET_NUMBER_OF_DESKTOPS", "_NET_SHOWING_DESKTOP",
          "_NET_WM_FULLSCREEN_MONITORS"})
        overlays.requests.push_back(AtomNamed(c, name));
    const xcb_window_t root = DefaultScreen(c)->root;
    const auto attributes = xcb_reply::Own(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr));
    if (attributes == nullptr)
        return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    overlays.root = root;
}

bool Hear(const xcb_generic_event_t* event) {
    switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_CIRCULATE_NOTIFY:
            if (!FromRoot(event))
                return false;  // a window's own event: not the watch's
            Note(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
            return true;
        case XCB_CLIENT_MESSAGE:
            // Requests to the window manager, sent to the root, which its
            // substructure mask now shows to this program as well (Qt would
            // warn of each); nothing else is ever sent that way.
            return IsWindowManagerRequest(event);
        case XCB_UNMAP_NOTIFY:
        case XCB_CREATE_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_REPARENT_NOTIFY:
        case XCB_GRAVITY_NOTIFY:
            return FromRoot(event);
        default:
            return false;
    }
}

void OverlayShown(xcb_connection_t* c, uint32_t window) {
    Watch(c);
    Overlays& overlays = TheOverlays();
    std::erase(overlays.shown, window);
    overlays.shown.push_back(window);
    RaiseToTop(c, {window});
}

void OverlayHidden(uint32_t window) {
    std::erase(TheOverlays().shown, window);
}

void KeepOverlaysOnTop(xcb_connection_t* c) {
    Overlays& overlays = TheOverlays();
    if (!overlays.bCovered)
        return;
    overlays.bCovered = false;
    RaiseToTop(c, overlays.shown);
}

void RaiseToTop(xcb_connection_t* c, const std::vector<uint32_t>& windows) {
    if (c == nullptr)
        return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    for (uint32_t window : windows)
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

}  // namespace platform::x11::stacking
