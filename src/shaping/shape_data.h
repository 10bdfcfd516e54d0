// The constant shape data and LoadShapes, which puts it into the store.
//
// Each shape's block is derived at compile time from its text picture (shape_art.h)
// by the outline rule (rgn_derive.h); the walk frames facing left are the mirror
// images of those facing right.
#pragma once

#include "shaping/shape_art.h"

// Writes the header and then the rectangles of every shape into its record of
// RgnData, in index order, and nothing else. Calling it again writes the same.
void LoadShapes();
