// The program's icon at a given size, drawn from the icon art pixel by pixel:
// each art pixel becomes a square of the largest whole size that fits, and a
// size that is not a whole multiple of the art keeps the picture centred in a
// transparent border. Nothing is resampled, so every size shows the art's own
// colours and no others. Sizes below the art's own have no such picture.
#pragma once

#include "shaping/art/icon_art.h"

namespace icon {

inline constexpr int kArtSize = static_cast<int>(art::kIconSize);

constexpr bool IsDrawableSize(int nSize) {
    return nSize >= kArtSize;
}

// The art character that the icon of nSize pixels shows at (x, y): '.' (outside,
// transparent) in the border.
constexpr char ArtPixelAt(int nSize, int x, int y) {
    const int nScale = nSize / kArtSize;
    const int nBorder = (nSize - nScale * kArtSize) / 2;
    const int nArtX = x - nBorder;
    const int nArtY = y - nBorder;
    if (nArtX < 0 || nArtY < 0 || nArtX >= nScale * kArtSize || nArtY >= nScale * kArtSize) {
        return '.';
    }
    return art::kIcon[static_cast<std::size_t>(nArtY / nScale)]
                     [static_cast<std::size_t>(nArtX / nScale)];
}

}  // namespace icon
