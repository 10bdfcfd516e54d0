// What compositors read of the program's windows, and whether one runs. An
// overlay made while one runs has a visual with alpha. An overlay says of itself that
// it draws no shadow (x11::MarkOverlay); a managed window cut to an outline (the
// answer box) lies in the window manager's frame, which a compositor shadows as
// a whole rectangle: the frame is marked once the window manager has made it
// (the window itself, under a manager that frames no borderless window).
#pragma once

#include <QWidget>

namespace platform::qt::compositor {

// Whether a compositing manager runs on the program's screen now (it holds the
// screen's _NET_WM_CM_S0 selection). False when not on X11.
bool Running();
// Whether the compositor that runs shows a window given an outline of no pixels
// as nothing, and its next outline again within a frame.
bool ShowsEmptyOutlines();

// The window is shown managed and cut to an outline.
void OutlinedWindowShown(QWidget& window);
// At a yield: marks the frames that the window manager has made since.
void MarkNewFrames();

}  // namespace platform::qt::compositor
