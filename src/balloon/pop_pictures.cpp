/*
 * Builds all four end-piece pictures on the first call and hands out shared pointers to them
 * afterwards.
 */
#include "balloon/pop_pictures.h"

#include "shaping/art_picture.h"

std::shared_ptr<const platform::Picture> PopPicture(int32_t nIndex) {
    static const std::array<std::shared_ptr<const platform::Picture>, 4> pictures{
        PictureOfArt(kPopArt[0], kPopLegend), PictureOfArt(kPopArt[1], kPopLegend),
        PictureOfArt(kPopArt[2], kPopLegend), PictureOfArt(kPopArt[3], kPopLegend)};
    // A negative index becomes a huge size_t, so at() throws for it just as for 4 and above.
    return pictures.at(static_cast<size_t>(nIndex));
}
