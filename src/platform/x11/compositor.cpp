#include "platform/x11/compositor.h"

#include <xcb/xcb.h>

#include <QPointer>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/x11.h"
#include "platform/x11/reply.h"

namespace platform::qt::compositor {

namespace {

// Never destroyed, like the forms that may still be shown at exit.
std::vector<QPointer<QWidget>>& Unmarked() {
    static auto* windows = new std::vector<QPointer<QWidget>>;
    return *windows;
}

}  // namespace

namespace {

// The window that holds the screen's _NET_WM_CM_S0 selection, XCB_NONE if none.
xcb_window_t Owner() {
    xcb_connection_t* c = x11::Connection();
    const uint32_t selection = x11::AtomNamed("_NET_WM_CM_S0");
    if (c == nullptr || selection == 0)
        return XCB_NONE;
    const auto owner = xcb_reply::Own(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner != nullptr ? owner->owner : XCB_NONE;
}

}  // namespace

bool Running() {
    return Owner() != XCB_NONE;
}

// xcompmgr names its selection window after itself. It takes an outline of no
// pixels for the end of the window's shape and draws the window's shadow as a
// whole rectangle from then on.
bool ShowsEmptyOutlines() {
    const xcb_window_t owner = Owner();
    xcb_connection_t* c = x11::Connection();
    if (owner == XCB_NONE || c == nullptr)
        return false;
    const auto name = xcb_reply::Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, owner, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 16), nullptr));
    const bool bXcompmgr =
        name != nullptr &&
        std::string(static_cast<const char*>(xcb_get_property_value(name.get())),
                    static_cast<size_t>(xcb_get_property_value_length(name.get()))) == "xcompmgr";
    return !bXcompmgr;
}

void OutlinedWindowShown(QWidget& window) {
    std::vector<QPointer<QWidget>>& windows = Unmarked();
    if (std::find(windows.begin(), windows.end(), &window) == windows.end())
        windows.emplace_back(&window);
}

void MarkNewFrames() {
    std::erase_if(Unmarked(), [](const QPointer<QWidget>& window) {
        return window.isNull() || (window->isVisible() && x11::MarkFrameWithoutShadow(*window));
    });
}

}  // namespace platform::qt::compositor
