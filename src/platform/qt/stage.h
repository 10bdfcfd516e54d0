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
// The device rows the game's picture stands below its pixels times the scale: a
// work area whose bottom is no multiple of the scale ends inside one of the
// game's rows, and the windows placed in device pixels are lowered by the rest,
// so that the strip, and all placed from it, stands on the taskbar's edge.
int StageRowsBelowGrid();

}  // namespace platform::qt
