// What the shaping tests share: the reference outline of walk frame 7, and ways to
// look at blocks and pictures as plain rectangles and pixel sets.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/region.h"
#include "shaping/rgn_block.h"
#include "shaping/rgn_derive.h"

namespace shaping_test {

using Pixels = std::set<std::pair<int32_t, int32_t>>;  // (x, y)

// Walk frame 7 as the game's data has always had it: 39 rectangles in stored order.
inline const std::vector<platform::RECT> kFrame7Rects = {
    {17, 1, 21, 2},   {16, 2, 22, 3},   {15, 3, 19, 4},   {20, 3, 22, 4},   {15, 4, 18, 5},
    {20, 4, 22, 5},   {15, 5, 21, 6},   {14, 6, 18, 7},   {19, 6, 20, 7},   {13, 7, 16, 8},
    {13, 8, 20, 9},   {13, 9, 27, 10},  {13, 10, 19, 11}, {21, 10, 24, 11}, {26, 10, 28, 11},
    {13, 11, 16, 12}, {18, 11, 20, 12}, {27, 11, 28, 12}, {13, 12, 15, 13}, {19, 12, 21, 13},
    {12, 13, 14, 14}, {20, 13, 23, 14}, {12, 14, 15, 15}, {20, 14, 24, 15}, {12, 15, 16, 16},
    {21, 15, 22, 16}, {23, 15, 25, 16}, {12, 16, 16, 17}, {24, 16, 26, 17}, {12, 17, 16, 18},
    {25, 17, 26, 18}, {12, 18, 15, 19}, {25, 18, 26, 19}, {12, 19, 15, 25}, {11, 25, 15, 26},
    {11, 26, 14, 29}, {10, 29, 14, 30}, {10, 30, 15, 31}, {10, 31, 16, 32},
};

// The same frame painted pixel by pixel from those rectangles.
inline constexpr std::array<std::string_view, 33> kFrame7Picture = {{
    "................................", ".................####...........",
    "................######..........", "...............####.##..........",
    "...............###..##..........", "...............######...........",
    "..............####.#............", ".............###................",
    ".............#######............", ".............##############.....",
    ".............######..###..##....", ".............###..##.......#....",
    ".............##....##...........", "............##......###.........",
    "............###.....####........", "............####.....#.##.......",
    "............####........##......", "............####.........#......",
    "............###..........#......", "............###.................",
    "............###.................", "............###.................",
    "............###.................", "............###.................",
    "............###.................", "...........####.................",
    "...........###..................", "...........###..................",
    "...........###..................", "..........####..................",
    "..........#####.................", "..........######................",
    "................................",
}};

// Copies the first nCount entries of the block. The count alone bounds the copy, so it must not
// exceed nCapacity, and a count of 0 gives an empty vector.
template <std::size_t nCapacity>
std::vector<platform::RECT> RectsOf(const tRgnBlock<nCapacity>& block) {
    return {block.Buffer, block.Buffer + block.rdh.nCount};
}

// Right and bottom edges are exclusive: {17, 1, 21, 2} adds x 17 to 20 on row 1, four pixels.
// Overlapping rectangles merge in the set, and one without width or height adds nothing. Two lists
// that cut the same area differently therefore compare equal.
inline Pixels PixelsOf(const std::vector<platform::RECT>& rects) {
    Pixels pixels;
    for (const platform::RECT& rc : rects) {
        for (int32_t y = rc.top; y < rc.bottom; ++y) {
            for (int32_t x = rc.left; x < rc.right; ++x) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

// The picture mirrored left to right, as text.
struct FlippedArt {
    std::vector<std::string> rows;
    // These point into the strings of rows, so rows must stay alive and unchanged while they are
    // in use. The views of a copied FlippedArt would still point at the rows of the one it was
    // copied from.
    std::vector<std::string_view> views;
    tArtPicture picture() const { return views; }
};

// Reverses each row, so in a row 32 wide column x lands at 31 - x: pixels 17 to 20 become 11 to
// 14. The order of the rows stays.
inline FlippedArt Flip(tArtPicture picture) {
    FlippedArt flipped;
    for (std::string_view sRow : picture) {
        flipped.rows.emplace_back(sRow.rbegin(), sRow.rend());
    }
    // The views are taken only once rows is complete. Growing the vector can move its strings, and
    // a short string may keep its text inside itself, so a view taken earlier could be left
    // dangling.
    for (const std::string& sRow : flipped.rows) {
        flipped.views.push_back(sRow);
    }
    return flipped;
}

}  // namespace shaping_test

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of RECT.
// A failed comparison then shows a rectangle as (17, 1, 21, 2) instead of its raw bytes.
inline void PrintTo(const RECT& rc, std::ostream* os) {
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}
}  // namespace platform
