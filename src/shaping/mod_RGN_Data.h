// The constant shape data and LoadShapes, which puts it into the store.
//
// Each shape's block is derived at compile time from its text picture (rgn_derive.h);
// the walk frames facing left are the mirror images of those facing right.
#pragma once

#include <array>
#include <cstdint>

#include "shaping/rgn_derive.h"
#include "shaping/shape_store.h"

// The picture a shape is drawn from, and whether it is seen mirrored.
struct tShapeArt {
    tArtPicture picture;
    bool bMirrored = false;
};

// Shape i is drawn from kShapeArt[i], by the catalogue of shape_store.h.
extern const std::array<tShapeArt, kShapeCount> kShapeArt;

// Writes the header and then the rectangles of every shape into its record of
// RgnData, in index order, and nothing else. Calling it again writes the same.
void LoadShapes();
