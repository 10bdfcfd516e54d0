// Choosing the display before Qt starts (Qt would abort without one).
#pragma once

#include <string>

namespace platform::x11 {

// Picks Qt's X11 platform (XWayland under a Wayland session) unless the user
// named another on the command line (-platform) or in QT_QPA_PLATFORM, and makes
// every desktop scale factor a whole number, so that the game is scaled as one
// picture by whole pixels. Honours Qt's own -display option. Returns the one line
// to tell the user when no usable display can be opened, empty otherwise.
std::string ChooseDisplay(int argc, char** argv);

// A scale-factor setting ("1.5", "2", "eDP-1=1.25;HDMI-1=1") with every factor
// rounded to the nearest whole number, halves up, and never below 1.
std::string WholeScaleFactors(const std::string& sFactors);

}  // namespace platform::x11
