// A picture: pixels in memory, drawn unscaled at a window's or image's top-left.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.h"

namespace platform {

struct Picture {
    int32_t nWidth = 0;         // pixels
    int32_t nHeight = 0;        // pixels
    std::vector<Color> pixels;  // row by row, nWidth x nHeight
    // Pixels of this colour are left out when drawn (used for the icon only).
    bool bHasTransparentColor = false;
    Color nTransparentColor = 0;

    Color At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * nWidth + x]; }
};

}  // namespace platform
