/*
 * Keeps a waiting list of outlined windows whose frames still need a no-shadow mark.
 * OutlinedWindowShown adds a window, and MarkNewFrames retries the list until each entry is marked
 * or its window is gone. Running separately asks the X server whether a compositor is present.
 */
#include "platform/qt/compositor.h"

#include <xcb/xcb.h>

#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/qt/x11.h"

namespace platform::qt::compositor {

namespace {

// Never destroyed, like the forms that may still be shown at exit.
std::vector<QPointer<QWidget>>& Unmarked() {
    static auto* windows = new std::vector<QPointer<QWidget>>;
    return *windows;
}

}  // namespace

bool Running() {
    xcb_connection_t* c = x11::Connection();
    const uint32_t selection = x11::AtomNamed("_NET_WM_CM_S0");
    if (c == nullptr || selection == 0)
        return false;
    // A compositing manager holds this selection while it runs, so an owner means one is active. A
    // failed request counts as none.
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool bRunning = owner != nullptr && owner->owner != XCB_NONE;
    std::free(owner);
    return bRunning;
}

void OutlinedWindowShown(QWidget& window) {
    std::vector<QPointer<QWidget>>& windows = Unmarked();
    if (std::find(windows.begin(), windows.end(), &window) == windows.end())
        windows.emplace_back(&window);
}

void MarkNewFrames() {
    // The null test must come first, as the window may have been deleted while waiting. A hidden
    // window, or one whose marking returns false, stays listed for the next call.
    std::erase_if(Unmarked(), [](const QPointer<QWidget>& window) {
        return window.isNull() || (window->isVisible() && x11::MarkFrameWithoutShadow(*window));
    });
}

}  // namespace platform::qt::compositor
