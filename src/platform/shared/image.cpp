// An image's place and picture: the bookkeeping every backend shares.
#include "platform/image.h"

namespace platform {

void Image::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    place_ = {nLeft, nTop, nWidth, nHeight};
    PlaceChanged();
}
void Image::SetPicture(std::shared_ptr<const Picture> picture) {
    picture_ = std::move(picture);
    PictureChanged();
}

}  // namespace platform
