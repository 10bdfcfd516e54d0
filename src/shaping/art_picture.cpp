/*
 * Turns rows of legend characters into a picture's pixels, row by row from the top, so pixel (x,
 * y) lands at index y * nWidth + x.
 */
#include "shaping/art_picture.h"

#include <cstddef>

std::shared_ptr<platform::Picture> PictureOfArt(tArtPicture art, tArtLegend legend,
                                                bool bMirrored) {
    auto picture = std::make_shared<platform::Picture>();
    picture->nWidth = ArtWidth(art);
    picture->nHeight = static_cast<int32_t>(art.size());
    picture->pixels.reserve(static_cast<std::size_t>(picture->nWidth) * picture->nHeight);
    for (std::string_view sRow : art) {
        for (int32_t x = 0; x < picture->nWidth; ++x) {
            // Mirrored at a width of 32, x = 0 reads column 31 and x = 31 reads column 0.
            picture->pixels.push_back(
                ArtColor(sRow[bMirrored ? picture->nWidth - 1 - x : x], legend));
        }
    }
    return picture;
}
