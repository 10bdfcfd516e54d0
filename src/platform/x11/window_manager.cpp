/*
 * Speaks to the window manager through properties and a client message, and asks the server who
 * has the keyboard. What a window should be is written as a property before it is mapped; a change
 * of state afterwards goes as a message to the root window. The focus question waits for the
 * server's answers and sorts the focused window by the client that created it.
 */
#include "platform/x11/window_manager.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <vector>

#include "platform/x11/atoms.h"
#include "platform/x11/properties.h"
#include "platform/x11/reply.h"
#include "platform/x11/screen.h"

namespace platform::x11 {

namespace {

// Replaces the whole list, so atoms that stood in the property before are gone.
void SetAtomProperty(xcb_connection_t* c, xcb_window_t window, const char* property,
                     const std::vector<const char*>& values) {
    std::vector<xcb_atom_t> atoms;
    for (const char* value : values) atoms.push_back(AtomNamed(c, value));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, AtomNamed(c, property), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
}

// Every window of the program lives on the root of the screen it was started on.
xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    // Asked of the server once, with the first window given; later calls return that answer
    // whatever they pass. A failed reply settles on the default screen's root for good.
    static const xcb_window_t root = [&] {
        const auto g =
            xcb_reply::Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        return g ? g->root : DefaultScreen(c)->root;
    }();
    return root;
}

}  // namespace

void MarkSkipTaskbarBeforeMap(xcb_connection_t* c, uint32_t window) {
    // Qt merges its own states into what it finds here when it maps a window of its own.
    if (c != nullptr)
        SetAtomProperty(c, window, "_NET_WM_STATE",
                        {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
}

// Once a window is mapped its state belongs to the window manager, so a client asks for a change
// instead of writing the property. One message can carry two states, which covers both here.
void RequestSkipTaskbarAfterMap(xcb_connection_t* c, uint32_t window) {
    if (c == nullptr)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = AtomNamed(c, "_NET_WM_STATE");
    event.data.data32[0] = 1;  // _NET_WM_STATE_ADD
    event.data.data32[1] = AtomNamed(c, "_NET_WM_STATE_SKIP_TASKBAR");
    event.data.data32[2] = AtomNamed(c, "_NET_WM_STATE_SKIP_PAGER");
    event.data.data32[3] = 1;  // from an application
    // These two masks deliver the message to whoever manages the root's children, the window
    // manager. The watch in stacking.cpp selects one of them too, and its Hear recognises this
    // message type.
    xcb_send_event(c, 0, RootOf(c, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

void MarkDialog(xcb_connection_t* c, uint32_t window) {
    if (c != nullptr)
        SetAtomProperty(c, window, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"});
}

namespace {

// The part of a resource id that names the X client that made it: every client
// gets ids under a base of its own, with the same mask.
bool SameClient(xcb_connection_t* c, xcb_window_t a, xcb_window_t b) {
    // With a mask of 0x001fffff, ids 0x00a00012 and 0x00a00abc share the client bits 0x00a00000,
    // while 0x00c00003 belongs to another client.
    const uint32_t nClientBits = ~xcb_get_setup(c)->resource_id_mask;
    return (a & nClientBits) == (b & nClientBits);
}

bool IsDesktopWindow(xcb_connection_t* c, xcb_window_t window) {
    const std::vector<uint32_t> types =
        Cardinals(c, AskCardinals(c, window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM));
    return std::find(types.begin(), types.end(), AtomNamed(c, "_NET_WM_WINDOW_TYPE_DESKTOP")) !=
           types.end();
}

}  // namespace

FocusHolder KeyboardFocusHolder(xcb_connection_t* c) {
    const auto reply =
        xcb_reply::Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // A failed reply counts as no focus, hence Nobody.
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_NONE};
    const xcb_window_t root = DefaultScreen(c)->root;
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root)
        return FocusHolder::Nobody;
    if (SameClient(c, focus, xcb_get_setup(c)->resource_id_base))
        return FocusHolder::ThisClient;
    // The check window was made by the window manager, so its client bits also identify the
    // manager's frames. Without the property this test is skipped.
    const std::vector<uint32_t> check =
        Cardinals(c, AskCardinals(c, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW));
    if (!check.empty() && SameClient(c, focus, check.front()))
        return FocusHolder::Nobody;
    return IsDesktopWindow(c, focus) ? FocusHolder::Nobody : FocusHolder::AnotherClient;
}

// The window must be viewable, or the server refuses with an error. If it is hidden later, the
// focus falls to its parent.
void SetKeyboardFocus(xcb_connection_t* c, uint32_t window) {
    if (c != nullptr)
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
}

}  // namespace platform::x11
