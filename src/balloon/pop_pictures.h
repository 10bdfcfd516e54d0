// The four end pieces of the speech balloon, as text pictures: one character a
// pixel in the balloon's legend. 18 rows; 8 columns for the tail pieces, 7 for the
// plain ends.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/color.h"
#include "platform/picture.h"
#include "shaping/art_legend.h"

// W white (the inside), K black (the outline), '.' red: cut away by the outline.
inline constexpr tArtInk kPopLegend[] = {
    {'W', platform::RGB(255, 255, 255), true},
    {'K', platform::RGB(0, 0, 0), true},
    {'.', platform::RGB(255, 0, 0), false},
};

inline constexpr int32_t kPopPictureHeight = 18;
using tPopArt = std::array<std::string_view, kPopPictureHeight>;

// 0: left end with a tail pointing down-left; 1: plain right end;
// 2: plain left end; 3: right end with a tail pointing down-right.
// 3 mirrors 0 and 2 mirrors 1; every piece's open side (where the centre piece
// meets it) is black on rows 1 and 15 and white in between, so the centre
// piece's two lines continue the outline.
inline constexpr std::array<tPopArt, 4> kPopArt{{
    {
        "........",
        ".......K",
        ".....KKW",
        "...KKWWW",
        "...KWWWW",
        "..KWWWWW",
        ".KWWWWWW",
        ".KWWWWWW",
        ".KWWWWWW",
        ".KWWWWWW",
        ".KWWWWWW",
        "..KWWWWW",
        "..KKWWWW",
        "..KWWWWW",
        ".KWWWWWW",
        ".KWWWKKK",
        "KWWKK...",
        "KKK.....",
    },
    {
        ".......",
        "K......",
        "WKK....",
        "WWWKK..",
        "WWWWK..",
        "WWWWWK.",
        "WWWWWWK",
        "WWWWWWK",
        "WWWWWWK",
        "WWWWWWK",
        "WWWWWWK",
        "WWWWWK.",
        "WWWWK..",
        "WWWKK..",
        "WKK....",
        "K......",
        ".......",
        ".......",
    },
    {
        ".......",
        "......K",
        "....KKW",
        "..KKWWW",
        "..KWWWW",
        ".KWWWWW",
        "KWWWWWW",
        "KWWWWWW",
        "KWWWWWW",
        "KWWWWWW",
        "KWWWWWW",
        ".KWWWWW",
        "..KWWWW",
        "..KKWWW",
        "....KKW",
        "......K",
        ".......",
        ".......",
    },
    {
        "........",
        "K.......",
        "WKK.....",
        "WWWKK...",
        "WWWWK...",
        "WWWWWK..",
        "WWWWWWK.",
        "WWWWWWK.",
        "WWWWWWK.",
        "WWWWWWK.",
        "WWWWWWK.",
        "WWWWWK..",
        "WWWWKK..",
        "WWWWWK..",
        "WWWWWWK.",
        "KKKWWWK.",
        "...KKWWK",
        ".....KKK",
    },
}};

// The 24-bit picture of end piece nIndex (0 to 3). Every call returns the same
// picture, so windows that show it share one copy.
std::shared_ptr<const platform::Picture> PopPicture(int32_t nIndex);
