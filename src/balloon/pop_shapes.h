// The outlines of the balloon's end pieces, derived at compile time from their
// pictures, so that picture and outline can never disagree.
//
// Shape k holds every pixel of picture k that is not cut away. Beyond the picture
// it is solid: columns from the picture's width up to R - 1 on rows 0 to 17, and
// columns 0 to R - 1 on rows 18 to 269, where R is 121 for the tail pieces and 106
// for the plain ends (the pieces' widths in twips, plus one). The piece's window is
// only 8 (or 7) by 18 pixels, so it clips all of that away; hence rcBound is
// (0, 0, R, 270) rather than the picture's size.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "balloon/pop_pictures.h"
#include "shaping/rgn_block.h"
#include "shaping/rgn_derive.h"

inline constexpr std::size_t kPopBlockCapacity = 25;
using tPopBlock = tRgnBlock<kPopBlockCapacity>;

inline constexpr int32_t kPopShapeBottom = 270;
inline constexpr std::array<int32_t, 4> kPopShapeRight{121, 106, 106, 121};

// The outline of end piece k: its picture in the balloon's legend, solid beyond it.
constexpr tOutlineArt PopOutlineArt(std::size_t k) {
    return {kPopArt[k], kPopLegend, {kPopShapeRight[k], kPopShapeBottom}};
}

inline constexpr std::array<tPopBlock, 4> kPopShapes{
    DeriveRgnBlock<kPopBlockCapacity>(PopOutlineArt(0)),
    DeriveRgnBlock<kPopBlockCapacity>(PopOutlineArt(1)),
    DeriveRgnBlock<kPopBlockCapacity>(PopOutlineArt(2)),
    DeriveRgnBlock<kPopBlockCapacity>(PopOutlineArt(3))};

static_assert(std::ranges::all_of(kPopShapes, [](const tPopBlock& block) {
    return ObeysBandRules(block) && HeaderAgrees(block);
}));
// The largest, shape 1, uses 20 of a block's 25 slots.
static_assert(kPopShapes[0].rdh.nCount == 13 && kPopShapes[1].rdh.nCount == 20 &&
              kPopShapes[2].rdh.nCount == 12 && kPopShapes[3].rdh.nCount == 18);
