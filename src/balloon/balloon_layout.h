// Where the balloon's three pieces go, written once for the balloon's showing and
// for its following the speaker, so the two always agree.
#pragma once

#include <cstdint>

// Which side of its speaker a balloon lies on; the tail is on the speaker's side.
enum class tSide : int32_t {
    RightOfSpeaker = 0,  // starts at the anchor, the figure's right edge
    LeftOfSpeaker = 1,   // ends at the anchor, the figure's left edge
};

// The left edges of BalloonLeft, BalloonCentre and BalloonRight, twips.
struct tBalloonLefts {
    double nLeftL, nLeftC, nLeftR;
    friend bool operator==(const tBalloonLefts&, const tBalloonLefts&) = default;
};

// The pieces edge to edge in one row, from the anchor on the given side; a side
// that is neither lays them out as on the right.
tBalloonLefts BalloonLefts(double nAnchorX, tSide nSide, double nWidthL, double nWidthC,
                           double nWidthR);
