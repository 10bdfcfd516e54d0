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
#include <cstdint>
#include <stdexcept>

#include "balloon/pop_pictures.h"
#include "shaping/rgn_block.h"
#include "shaping/rgn_derive.h"

inline constexpr std::size_t kPopBlockCapacity = 25;
using tPopBlock = tRgnBlock<kPopBlockCapacity>;

inline constexpr int32_t kPopShapeBottom = 270;
inline constexpr std::array<int32_t, 4> kPopShapeRight{121, 106, 106, 121};

constexpr bool InPopShape(const tPopArt& art, int32_t nRight, int32_t x, int32_t y) {
    const auto nPictureWidth = static_cast<int32_t>(art[0].size());
    if (y >= kPopPictureHeight || x >= nPictureWidth) {
        return x < nRight;
    }
    return !IsCutAway(art[y][x]);
}

// The y-x banded rectangles of the shape: each row cut into runs, and a row whose
// runs are those of the row above extends that band downwards.
constexpr tPopBlock DerivePopShape(const tPopArt& art, int32_t nRight) {
    tPopBlock block{};
    uint32_t nCount = 0;
    uint32_t nBandFirst = 0;  // the current band's first rectangle
    for (int32_t y = 0; y < kPopShapeBottom; ++y) {
        platform::RECT runs[kPopBlockCapacity]{};
        uint32_t nRuns = 0;
        for (int32_t x = 0; x < nRight; ++x) {
            if (!InPopShape(art, nRight, x, y)) {
                continue;
            }
            if (nRuns > 0 && runs[nRuns - 1].right == x) {
                ++runs[nRuns - 1].right;
            } else {
                if (nRuns == kPopBlockCapacity) {
                    throw std::length_error("a row of the shape has more runs than a block holds");
                }
                runs[nRuns++] = {x, y, x + 1, y + 1};
            }
        }
        bool bSameAsBand = y > 0 && nRuns == nCount - nBandFirst;
        for (uint32_t i = 0; bSameAsBand && i < nRuns; ++i) {
            const platform::RECT& above = block.Buffer[nBandFirst + i];
            bSameAsBand = above.left == runs[i].left && above.right == runs[i].right;
        }
        if (bSameAsBand) {
            for (uint32_t i = nBandFirst; i < nCount; ++i) {
                block.Buffer[i].bottom = y + 1;
            }
            continue;
        }
        if (nCount + nRuns > kPopBlockCapacity) {
            throw std::length_error("the shape has more rectangles than a block holds");
        }
        nBandFirst = nCount;
        for (uint32_t i = 0; i < nRuns; ++i) {
            block.Buffer[nCount++] = runs[i];
        }
    }
    platform::RECT bound{nRight, kPopShapeBottom, 0, 0};
    for (uint32_t i = 0; i < nCount; ++i) {
        const platform::RECT& rect = block.Buffer[i];
        bound = {std::min(bound.left, rect.left), std::min(bound.top, rect.top),
                 std::max(bound.right, rect.right), std::max(bound.bottom, rect.bottom)};
    }
    block.rdh = {sizeof(platform::RGNDATAHEADER), platform::RDH_RECTANGLES, nCount,
                 nCount * static_cast<uint32_t>(sizeof(platform::RECT)), bound};
    return block;
}

inline constexpr std::array<tPopBlock, 4> kPopShapes{
    DerivePopShape(kPopArt[0], kPopShapeRight[0]), DerivePopShape(kPopArt[1], kPopShapeRight[1]),
    DerivePopShape(kPopArt[2], kPopShapeRight[2]), DerivePopShape(kPopArt[3], kPopShapeRight[3])};

static_assert(std::ranges::all_of(kPopShapes, [](const tPopBlock& block) {
    return ObeysBandRules(block) && HeaderAgrees(block);
}));
// The largest, shape 1, uses 20 of a block's 25 slots.
static_assert(kPopShapes[0].rdh.nCount == 13 && kPopShapes[1].rdh.nCount == 20 &&
              kPopShapes[2].rdh.nCount == 12 && kPopShapes[3].rdh.nCount == 18);
