#include "platform/qt/compositor.h"

#include <QPointer>
#include <algorithm>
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
