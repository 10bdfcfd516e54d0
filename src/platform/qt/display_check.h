// Whether the program can reach a display, asked before Qt is started (Qt would
// abort without one).
#pragma once

#include <string>

namespace platform::qt {

// Chooses X11 (XWayland under a Wayland session) unless QT_QPA_PLATFORM chose a
// platform already, and switches off Qt's own scaling, so a pixel is a device pixel.
void ChoosePlatform();

// Empty when the chosen platform's display can be opened; otherwise the one line
// to tell the user.
std::string DisplayProblem();

}  // namespace platform::qt
