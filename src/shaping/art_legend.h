// The legend of a text picture: per character, its colour and whether the pixel is
// inside the outline. A picture and its outline are read through the same legend,
// so they cannot disagree; a character outside the legend is an error.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>

#include "platform/color.h"

struct tArtInk {
    char c;
    platform::Color nColor;
    bool bInside;
};
using tArtLegend = std::span<const tArtInk>;

inline constexpr platform::Color kArtWhite = platform::RGB(255, 255, 255);

// The shape store's pictures and the icon: white is outside, every colour inside.
inline constexpr tArtInk kArtLegend[] = {
    {'.', kArtWhite, false},
    {'#', platform::RGB(0, 0, 0), true},
    {'r', platform::RGB(255, 0, 0), true},
    {'d', platform::RGB(128, 0, 0), true},
    {'b', platform::RGB(0, 0, 255), true},
};

// The position of c in the legend, or -1.
constexpr int FindInk(char c, tArtLegend legend) {
    for (std::size_t k = 0; k < legend.size(); ++k) {
        if (legend[k].c == c) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

constexpr bool IsArtChar(char c, tArtLegend legend = kArtLegend) {
    return FindInk(c, legend) >= 0;
}

// An unknown character is an error, and inside a constant expression a compile error.
constexpr const tArtInk& ArtInk(char c, tArtLegend legend = kArtLegend) {
    const int nInk = FindInk(c, legend);
    if (nInk < 0) {
        throw std::invalid_argument("a picture uses a character outside its legend");
    }
    return legend[static_cast<std::size_t>(nInk)];
}

constexpr platform::Color ArtColor(char c, tArtLegend legend = kArtLegend) {
    return ArtInk(c, legend).nColor;
}

constexpr bool IsInsidePixel(char c, tArtLegend legend = kArtLegend) {
    return ArtInk(c, legend).bInside;
}
