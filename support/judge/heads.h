// The zombies that stand in the strip, found by their heads in the strip's
// outline at any scale. A standing figure shows nothing but its head in the
// strip's top rows, so every head there is one of the walk frames' heads (two
// bobs, two facings) at a whole pixel of the game: the fewest heads whose union
// is the ink there is the count. Heads that overlap are told apart as long as
// each shows a pixel of its own; a figure still rising out of the taskbar shows
// no whole head and is not counted.
#pragma once

#include <cstdint>
#include <vector>

#include "judge/game_sizes.h"

namespace judge {

struct tHead {
    int32_t x = 0, y = 0;  // a point inside the head, in the strip's pixels
    bool bWhole = true;    // wholly inside the strip (not cut by a screen edge)
};

// The strip's outline rectangles, in its own pixels, its width, and the scale.
std::vector<tHead> FindHeads(const std::vector<tRect>& outline, int32_t nStripWidth,
                             int32_t nScale);

}  // namespace judge
