// The stage: the primary monitor, in the game's pixels (the device pixels divided
// by the desktop's whole scale factor). The game's screen is this monitor; its
// top-left corner is the game's origin.
#pragma once

#include <QPoint>
#include <QRect>

namespace platform::qt {

// The primary monitor (the first one when none is primary), in the game's pixels
// relative to the whole X screen.
QRect StageGeometry();
// Where the game's (0, 0) lies on the X screen, in the game's pixels.
QPoint StageOrigin();
// The bottom edge of the primary monitor's work area, in the game's pixels from
// the monitor's top: the taskbar's top edge.
int StageWorkAreaBottom();

}  // namespace platform::qt
