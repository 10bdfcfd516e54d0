// What each backend reads of the primary monitor, and nothing more: the metrics
// and twips the game sees are worked out from these once, in shared/display.cpp.
#pragma once

#include <cstdint>

namespace platform::native {

// Device pixels a game pixel covers: a whole factor, 1 where the window system
// scales the program's windows itself.
int32_t DeviceScale();
// Twips a game pixel: 15 on every real display.
int32_t TwipsPerGamePixel();

// Device pixels.
int32_t ScreenWidthPixels();
int32_t ScreenHeightPixels();
// The bottom edge of the primary monitor's work area, from the monitor's top.
int32_t WorkAreaBottomPixels();
// The height of a window's caption; 0 where the system tells none.
int32_t CaptionPixels();

}  // namespace platform::native
