// The game's pixels become the monitor's device pixels here, and only here.
//
// The process is aware of each monitor's DPI (vpq.manifest, and StartUp for a
// program without the manifest), so the system scales nothing: the game always
// works in 96-dpi pixels (15 twips a pixel), and this backend draws them at the
// monitor's scale rounded to a whole factor, halves up (120 dpi stays 1x, 144 dpi
// is 2x). Places and sizes, each outline rectangle, pictures (nearest neighbour),
// lines and text (drawn at the device's own resolution) all grow by that factor,
// so the picture stays one crisp whole.
#pragma once

#include "platform/win32/system.h"

namespace platform::win32 {

// Asks the system for per-monitor DPI awareness (v2, else system-aware) and
// takes the primary monitor's scale.
void BecomeDpiAware();

// The whole factor of the moment: 1, 2, 3…
int Scale();
// The factor of a dots-per-inch figure.
int ScaleOfDpi(int nDpi);
// Takes a new monitor DPI (WM_DPICHANGED); true if the factor changed.
bool SetDpi(int nDpi);

// The device rows the game's picture stands below its pixels times the factor. A
// work area whose bottom is no multiple of the factor ends inside one of the
// game's rows; the whole picture is lowered by the rest, so that the strip, and
// all placed from it, stands on the taskbar's edge.
int RowsBelowGrid();

inline int ToDevice(int nGamePixels) {
    return nGamePixels * Scale();
}
// Device pixels to game pixels, as fractions: a click on the second device pixel
// of a game pixel lies inside it.
inline double ToGame(int nDevicePixels) {
    return static_cast<double>(nDevicePixels) / Scale();
}

}  // namespace platform::win32
