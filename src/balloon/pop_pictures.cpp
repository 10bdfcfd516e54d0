#include "balloon/pop_pictures.h"

#include "platform/color.h"

namespace {

platform::Color ColorOf(char cPixel) {
    switch (cPixel) {
        case 'W':
            return platform::RGB(255, 255, 255);
        case 'K':
            return platform::RGB(0, 0, 0);
        default:
            return platform::RGB(255, 0, 0);
    }
}

std::shared_ptr<const platform::Picture> MakePicture(const tPopArt& art) {
    auto picture = std::make_shared<platform::Picture>();
    picture->nWidth = static_cast<int32_t>(art[0].size());
    picture->nHeight = kPopPictureHeight;
    for (std::string_view sRow : art) {
        for (char cPixel : sRow) {
            picture->pixels.push_back(ColorOf(cPixel));
        }
    }
    return picture;
}

}  // namespace

std::shared_ptr<const platform::Picture> PopPicture(int32_t nIndex) {
    static const std::array<std::shared_ptr<const platform::Picture>, 4> pictures{
        MakePicture(kPopArt[0]), MakePicture(kPopArt[1]), MakePicture(kPopArt[2]),
        MakePicture(kPopArt[3])};
    return pictures.at(static_cast<size_t>(nIndex));
}
