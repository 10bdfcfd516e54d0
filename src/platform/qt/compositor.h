// What compositors read of the program's windows. An overlay says of itself that
// it draws no shadow (x11::MarkOverlay); a managed window cut to an outline (the
// answer box) lies in the window manager's frame, which a compositor shadows as
// a whole rectangle: the frame is marked once the window manager has made it
// (the window itself, under a manager that frames no borderless window).
#pragma once

#include <QWidget>

namespace platform::qt::compositor {

// The window is shown managed and cut to an outline.
void OutlinedWindowShown(QWidget& window);
// At a yield: marks the frames that the window manager has made since.
void MarkNewFrames();

}  // namespace platform::qt::compositor
