// Choosing the display before Qt starts (Qt would abort without one).
#pragma once

#include <string>

namespace platform::qt {

// Picks Qt's platform unless QT_QPA_PLATFORM names one: X11 (XWayland under a
// Wayland session), or Wayland itself when no X display opens; and switches off
// Qt's own scaling, so that a pixel is a device pixel. Returns the one line to
// tell the user when no display can be used, empty otherwise.
std::string ChooseDisplay();

}  // namespace platform::qt
