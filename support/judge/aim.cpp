/*
 * Picks points to aim at on a figure: the centre of each non-empty outline rectangle, kept if it
 * lies within both window and stage.
 */
#include "judge/aim.h"

namespace judge {

namespace {

bool Contains(const tRect& r, const tPoint& p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

}  // namespace

std::vector<tPoint> FigurePoints(const std::vector<tRect>& outline, const tRect& window,
                                 const tRect& stage) {
    std::vector<tPoint> points;
    for (const tRect& r : outline) {
        if (r.width <= 0 || r.height <= 0)
            continue;
        // Halves round down: window.x 100, r.x 3 and width 5 give 105.
        const tPoint p{window.x + r.x + r.width / 2, window.y + r.y + r.height / 2};
        if (Contains(window, p) && Contains(stage, p))
            points.push_back(p);
    }
    return points;
}

}  // namespace judge
