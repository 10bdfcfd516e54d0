// Region blocks from text pictures: the one outline rule of every shape, the game's
// and the balloon's. Everything here is constexpr, so the game's blocks are made by
// the compiler and tests can make them again at run time.
//
// A text picture is one string a row and one character a pixel; its legend
// (art_legend.h) says which pixels are inside. An outline may add a solid area
// beyond its picture (tSolidArea). DeriveRgnBlock turns it into its block:
//   - scan the rows top to bottom; a row's maximal runs of inside pixels, left to
//     right, give its x-ranges (x0, x1 + 1);
//   - a row without runs produces nothing; a row whose x-ranges equal those of the
//     band produced last, when that band ends exactly at this row, makes that band
//     one row taller; any other row starts a new band one row high;
//   - nCount, nRgnSize = 16 x nCount, rcBound = the bounding box, dwSize 32, iType 1.
// MirrorRgnBlock gives the block of the picture mirrored across its vertical centre
// line. ObeysBandRules and HeaderAgrees check what every stored block must satisfy.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/region_data.h"
#include "shaping/art_legend.h"
#include "shaping/rgn_block.h"

// A text picture: rows of equal width.
using tArtPicture = std::span<const std::string_view>;

// Every row as wide as the first, every character in the legend.
constexpr bool IsWellFormedArt(tArtPicture picture, tArtLegend legend = kArtLegend) {
    if (picture.empty()) {
        return false;
    }
    for (std::string_view sRow : picture) {
        if (sRow.size() != picture[0].size()) {
            return false;
        }
        for (char c : sRow) {
            if (!IsArtChar(c, legend)) {
                return false;
            }
        }
    }
    return true;
}

constexpr int32_t ArtWidth(tArtPicture picture) {
    return static_cast<int32_t>(picture[0].size());
}

// Inside beyond the picture: columns from the picture's width up to nRight - 1 on
// its rows, and columns 0 to nRight - 1 on the rows below it, down to nBottom - 1.
// The default adds nothing.
struct tSolidArea {
    int32_t nRight = 0;
    int32_t nBottom = 0;
};

// What an outline is drawn from: a picture, its legend and any solid area.
struct tOutlineArt {
    tArtPicture picture;
    tArtLegend legend = kArtLegend;
    tSolidArea solid{};

    constexpr int32_t Width() const { return std::max(ArtWidth(picture), solid.nRight); }
    constexpr int32_t Height() const {
        return std::max(static_cast<int32_t>(picture.size()), solid.nBottom);
    }
    constexpr bool Inside(int32_t x, int32_t y) const {
        if (y < static_cast<int32_t>(picture.size()) && x < ArtWidth(picture)) {
            return IsInsidePixel(picture[y][x], legend);
        }
        return x < solid.nRight;
    }
    constexpr bool IsWellFormed() const { return IsWellFormedArt(picture, legend); }
};

namespace rgn_derive_detail {

// The run of inside pixels of row y that starts at or after x: its first column,
// and in nEnd the column after its last. Returns -1 when the row has no further run.
constexpr int32_t NextRun(const tOutlineArt& art, int32_t y, int32_t x, int32_t& nEnd) {
    const int32_t nWidth = art.Width();
    while (x < nWidth && !art.Inside(x, y)) {
        ++x;
    }
    if (x == nWidth) {
        return -1;
    }
    nEnd = x;
    while (nEnd < nWidth && art.Inside(nEnd, y)) {
        ++nEnd;
    }
    return x;
}

constexpr bool HasInsidePixel(const tOutlineArt& art, int32_t y) {
    int32_t nEnd = 0;
    return NextRun(art, y, 0, nEnd) >= 0;
}

// Whether the rects [nFirst, nLast) hold exactly the x-ranges of row y.
constexpr bool SameRanges(const platform::RECT* rects, std::size_t nFirst, std::size_t nLast,
                          const tOutlineArt& art, int32_t y) {
    int32_t nEnd = 0;
    int32_t x = NextRun(art, y, 0, nEnd);
    for (std::size_t k = nFirst; k < nLast; ++k) {
        if (x < 0 || rects[k].left != x || rects[k].right != nEnd) {
            return false;
        }
        x = NextRun(art, y, nEnd, nEnd);
    }
    return x < 0;
}

// Whether two rows have the same inside pixels.
constexpr bool SameInsidePixels(const tOutlineArt& art, int32_t yA, int32_t yB) {
    for (int32_t x = 0; x < art.Width(); ++x) {
        if (art.Inside(x, yA) != art.Inside(x, yB)) {
            return false;
        }
    }
    return true;
}

// All zero for no rectangles.
constexpr platform::RECT BoundingBox(const platform::RECT* rects, std::size_t nCount) {
    if (nCount == 0) {
        return {0, 0, 0, 0};
    }
    platform::RECT bound = rects[0];
    for (std::size_t k = 1; k < nCount; ++k) {
        bound.left = std::min(bound.left, rects[k].left);
        bound.top = std::min(bound.top, rects[k].top);
        bound.right = std::max(bound.right, rects[k].right);
        bound.bottom = std::max(bound.bottom, rects[k].bottom);
    }
    return bound;
}

constexpr void RequireWellFormed(const tOutlineArt& art) {
    if (!art.IsWellFormed()) {
        throw std::invalid_argument("a picture's rows differ in width or leave its legend");
    }
}

}  // namespace rgn_derive_detail

// How many rectangles the derivation gives: a row adds its runs unless it grows
// the band above it, which it does exactly when the row above has the same runs.
constexpr std::size_t CountRgnRects(const tOutlineArt& art) {
    using namespace rgn_derive_detail;
    RequireWellFormed(art);
    std::size_t nCount = 0;
    for (int32_t y = 0; y < art.Height(); ++y) {
        const bool bGrowsBandAbove =
            y > 0 && HasInsidePixel(art, y - 1) && SameInsidePixels(art, y - 1, y);
        if (bGrowsBandAbove) {
            continue;
        }
        int32_t nEnd = 0;
        for (int32_t x = NextRun(art, y, 0, nEnd); x >= 0; x = NextRun(art, y, nEnd, nEnd)) {
            ++nCount;
        }
    }
    return nCount;
}
constexpr std::size_t CountRgnRects(tArtPicture picture) {
    return CountRgnRects(tOutlineArt{picture});
}

// The block of an outline, every slot past nCount zero. One that needs more than
// nCapacity rectangles is an error (a compile error in a constant expression).
template <std::size_t nCapacity>
constexpr tRgnBlock<nCapacity> DeriveRgnBlock(const tOutlineArt& art) {
    using namespace rgn_derive_detail;
    RequireWellFormed(art);
    tRgnBlock<nCapacity> block{};
    std::size_t nCount = 0;
    std::size_t nBandFirst = 0;  // first rectangle of the band produced last
    for (int32_t y = 0; y < art.Height(); ++y) {
        if (!HasInsidePixel(art, y)) {
            continue;
        }
        const bool bGrows = nCount > 0 && block.Buffer[nBandFirst].bottom == y &&
                            SameRanges(block.Buffer, nBandFirst, nCount, art, y);
        if (bGrows) {
            for (std::size_t k = nBandFirst; k < nCount; ++k) {
                block.Buffer[k].bottom = y + 1;
            }
            continue;
        }
        nBandFirst = nCount;
        int32_t nEnd = 0;
        for (int32_t x = NextRun(art, y, 0, nEnd); x >= 0; x = NextRun(art, y, nEnd, nEnd)) {
            if (nCount == nCapacity) {
                throw std::length_error("a picture needs more rectangles than its block holds");
            }
            block.Buffer[nCount++] = {x, y, nEnd, y + 1};
        }
    }

    block.rdh = {
        sizeof(platform::RGNDATAHEADER), platform::RDH_RECTANGLES, static_cast<uint32_t>(nCount),
        static_cast<uint32_t>(sizeof(platform::RECT) * nCount), BoundingBox(block.Buffer, nCount)};
    return block;
}
template <std::size_t nCapacity>
constexpr tRgnBlock<nCapacity> DeriveRgnBlock(tArtPicture picture) {
    return DeriveRgnBlock<nCapacity>(tOutlineArt{picture});
}

// The mirror image across the vertical centre line of an nWidth-pixel picture:
// column x becomes nWidth - 1 - x, so (l, t, r, b) becomes (nWidth - r, t, nWidth - l,
// b), rcBound likewise, and within each band the order reverses.
template <std::size_t nCapacity>
constexpr tRgnBlock<nCapacity> MirrorRgnBlock(const tRgnBlock<nCapacity>& block, int32_t nWidth) {
    tRgnBlock<nCapacity> mirror = block;
    const std::size_t nCount = block.rdh.nCount;
    for (std::size_t nFirst = 0; nFirst < nCount;) {
        std::size_t nLast = nFirst;
        while (nLast < nCount && block.Buffer[nLast].top == block.Buffer[nFirst].top) {
            ++nLast;
        }
        for (std::size_t k = nFirst; k < nLast; ++k) {
            const platform::RECT& rc = block.Buffer[nFirst + nLast - 1 - k];
            mirror.Buffer[k] = {nWidth - rc.right, rc.top, nWidth - rc.left, rc.bottom};
        }
        nFirst = nLast;
    }
    if (nCount > 0) {
        const platform::RECT& bound = block.rdh.rcBound;
        mirror.rdh.rcBound = {nWidth - bound.right, bound.top, nWidth - bound.left, bound.bottom};
    }
    return mirror;
}

// The y-x band order of every stored block, which is a valid block besides:
//   1. sorted by top, and by left where tops are equal;
//   2. equal tops have equal bottoms (a band), and bands do not overlap;
//   3. within a band, each left is greater than the previous right;
//   4. bands that touch vertically never have the same x-ranges;
//   5. no rectangle is empty.
template <std::size_t nCapacity>
constexpr bool ObeysBandRules(const tRgnBlock<nCapacity>& block) {
    if (!block.IsValid()) {  // also: no rectangle is empty
        return false;
    }
    const std::size_t nCount = block.rdh.nCount;
    std::size_t nPrevFirst = 0, nPrevLast = 0;  // the band before the current one
    for (std::size_t nFirst = 0; nFirst < nCount;) {
        const int32_t nTop = block.Buffer[nFirst].top;
        const int32_t nBottom = block.Buffer[nFirst].bottom;
        std::size_t nLast = nFirst;
        for (; nLast < nCount && block.Buffer[nLast].top == nTop; ++nLast) {
            const platform::RECT& rc = block.Buffer[nLast];
            if (rc.bottom != nBottom) {
                return false;
            }
            if (nLast > nFirst && rc.left <= block.Buffer[nLast - 1].right) {
                return false;
            }
        }
        if (nPrevLast > nPrevFirst) {
            const int32_t nPrevBottom = block.Buffer[nPrevFirst].bottom;
            if (nTop < nPrevBottom) {  // also catches tops out of order
                return false;
            }
            bool bSameRanges = nTop == nPrevBottom && nLast - nFirst == nPrevLast - nPrevFirst;
            for (std::size_t k = 0; bSameRanges && k < nLast - nFirst; ++k) {
                const platform::RECT& a = block.Buffer[nPrevFirst + k];
                const platform::RECT& b = block.Buffer[nFirst + k];
                bSameRanges = a.left == b.left && a.right == b.right;
            }
            if (bSameRanges) {
                return false;
            }
        }
        nPrevFirst = nFirst;
        nPrevLast = nLast;
        nFirst = nLast;
    }
    return true;
}

// The header says what the rectangles are: a valid block (region_data.h) whose
// rcBound is their bounding box (all zero for no rectangles), and every slot
// past nCount zero.
template <std::size_t nCapacity>
constexpr bool HeaderAgrees(const tRgnBlock<nCapacity>& block) {
    const platform::RGNDATAHEADER& rdh = block.rdh;
    if (!block.IsValid()) {
        return false;
    }
    for (std::size_t k = rdh.nCount; k < nCapacity; ++k) {
        if (block.Buffer[k] != platform::RECT{0, 0, 0, 0}) {
            return false;
        }
    }
    return rdh.rcBound == rgn_derive_detail::BoundingBox(block.Buffer, rdh.nCount);
}
