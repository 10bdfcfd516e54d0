// The primary display: its size in twips and the system metrics the game reads.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int32_t SM_CYCAPTION = 4;
inline constexpr int32_t SM_CYFULLSCREEN = 17;

// SM_CYFULLSCREEN + SM_CYCAPTION is the bottom edge of the primary display's work
// area in pixels (the taskbar's top edge when the taskbar is at the bottom), also
// when a panel reserves the top of the screen.
int32_t GetSystemMetrics(int32_t index);

double TwipsPerPixelX();
double TwipsPerPixelY();
double ScreenWidth();   // twips
double ScreenHeight();  // twips

}  // namespace platform
