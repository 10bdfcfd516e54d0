// Where a click on the strip lands on a figure. The strip's window takes a
// press wherever its outline is, and every part of the outline is a figure's
// stroke; while the server is held the outline stays as it was read, so any of
// its points will do, however the figures stand or overlap.
#pragma once

#include <cstdint>
#include <vector>

#include "judge/game_sizes.h"

namespace judge {

struct tPoint {
    int32_t x = 0, y = 0;
    friend bool operator==(const tPoint&, const tPoint&) = default;
};

// The middle of each of the outline's rectangles (given in the window's own
// pixels), in root pixels, that lies in the window (window, in root pixels:
// an outline may reach past it, as the one that hides the strip beyond its
// corner does) and on the stage.
std::vector<tPoint> FigurePoints(const std::vector<tRect>& outline, const tRect& window,
                                 const tRect& stage);

}  // namespace judge
