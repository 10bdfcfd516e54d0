// The compositor on Qt's connection (platform/x11/compositor.h), and the managed
// windows cut to an outline whose frames are marked once the window manager has
// made them. An overlay made while one runs has a visual with alpha.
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
