/*
 * Adds piece widths up from the anchor, rightward or leftward, so that each piece starts exactly
 * where its neighbour ends.
 */
#include "balloon/balloon_layout.h"

tBalloonLefts BalloonLefts(double nAnchorX, tSide nSide, double nWidthL, double nWidthC,
                           double nWidthR) {
    if (nSide == tSide::LeftOfSpeaker) {
        // Anchor 1000 and widths 105, 500, 120 give lefts 275, 380, 880, so the right piece ends
        // at 1000.
        const double nLeftR = nAnchorX - nWidthR;
        const double nLeftC = nLeftR - nWidthC;
        return {nLeftC - nWidthL, nLeftC, nLeftR};
    }
    const double nLeftC = nAnchorX + nWidthL;
    return {nAnchorX, nLeftC, nLeftC + nWidthC};
}
