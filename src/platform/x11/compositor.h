// What compositors read of the program's windows, and whether one runs. An
// overlay says of itself that it draws no shadow (overlay.h); a managed window
// cut to an outline (the answer box) lies in the window manager's frame, which a
// compositor shadows as a whole rectangle: the frame is marked instead.
// Every call does nothing without a connection.
#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace platform::x11::compositor {

// Whether a compositing manager runs on the program's screen now (it holds the
// screen's _NET_WM_CM_S0 selection).
bool Running(xcb_connection_t* c);
// Whether the compositor that runs shows a window given an outline of no pixels
// as nothing, and its next outline again within a frame.
bool ShowsEmptyOutlines(xcb_connection_t* c);

// Tells compositors that the window manager's frame around a managed window
// draws no shadow, or the window itself where the manager frames it not; false
// while the manager has not yet taken the window on. picom, xcompmgr:
// contract.qt WindowModel.NoOutlinedWindowAsksForAShadow on their desktops.
bool MarkFrameWithoutShadow(xcb_connection_t* c, uint32_t window);

}  // namespace platform::x11::compositor
