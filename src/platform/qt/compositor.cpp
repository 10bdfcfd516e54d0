/*
 * Answers questions about the compositor over Qt's connection and keeps a waiting list of outlined
 * windows. OutlinedWindowShown adds a window, and each MarkNewFrames retries those still listed.
 */
#include "platform/qt/compositor.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/qt/x11.h"
#include "platform/x11/compositor.h"

namespace platform::qt::compositor {

namespace {

// Never destroyed, like the forms that may still be shown at exit.
std::vector<QPointer<QWidget>>& Unmarked() {
    static auto* windows = new std::vector<QPointer<QWidget>>;
    return *windows;
}

}  // namespace

bool Running() {
    return platform::x11::compositor::Running(x11::Connection());
}

bool ShowsEmptyOutlines() {
    return platform::x11::compositor::ShowsEmptyOutlines(x11::Connection());
}

void OutlinedWindowShown(QWidget& window) {
    std::vector<QPointer<QWidget>>& windows = Unmarked();
    // A window shown again while still waiting is listed once.
    if (std::find(windows.begin(), windows.end(), &window) == windows.end())
        windows.emplace_back(&window);
}

void MarkNewFrames() {
    std::erase_if(Unmarked(), [](const QPointer<QWidget>& window) {
        // True drops the entry: the window is gone, or its marking reported success. A hidden
        // window stays listed without being tried, and a visible one is tried again at the next
        // yield.
        return window.isNull() || (window->isVisible() &&
                                   platform::x11::compositor::MarkFrameWithoutShadow(
                                       x11::Connection(), static_cast<uint32_t>(window->winId())));
    });
}

}  // namespace platform::qt::compositor
