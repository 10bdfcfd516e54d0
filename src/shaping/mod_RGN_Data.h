// The constant shape data and LoadShapes, which puts it into the store.
//
// Each shape's block is derived at compile time from its text picture (rgn_derive.h);
// the walk frames facing left are the mirror images of those facing right.
#pragma once

#include <array>
#include <cstdint>

#include "shaping/rgn_derive.h"

inline constexpr int32_t kShapeCount = 27;

// The picture a shape is drawn from, and whether it is seen mirrored.
struct tShapeArt {
    tArtPicture picture;
    bool bMirrored = false;
};

// Shape i is drawn from kShapeArt[i]: 0-11 the walk frames facing right, 12-23 the
// same mirrored, 24 the answer box, 25 the defeat message, 26 the win message.
extern const std::array<tShapeArt, kShapeCount> kShapeArt;

// Writes the header and then the rectangles of shapes 0 to 26 into records 0 to 26
// of RgnData, in index order, and nothing else. Calling it again writes the same.
void LoadShapes();
