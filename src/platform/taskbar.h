// Where the taskbar's top edge is: the bottom of the primary display's work area,
// in twips. The strip lies on it and the burst's window reaches down to it.
#pragma once

#include <cstdint>

#include "platform/display.h"
#include "platform/numbers.h"

namespace platform {

// The full-screen client height plus one caption is the work area's bottom edge in
// pixels; rounded to whole twips (to nearest, ties to even).
inline int32_t TaskbarTopTwips() {
    const int32_t nPixels = GetSystemMetrics(SM_CYFULLSCREEN) + GetSystemMetrics(SM_CYCAPTION);
    return RoundHalfEven(nPixels * TwipsPerPixelY());
}

}  // namespace platform

// Y of the taskbar's top edge in twips (the bottom of the primary work area).
// The 495-twip strip placed at this Y - 495 sits directly on the taskbar.
inline int32_t GetTaskbarTop() {
    return platform::TaskbarTopTwips();
}
