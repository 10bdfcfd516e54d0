// A headless image: nothing to show, its state is the shared record.
#include "platform/image.h"
#include "platform/headless/system.h"
#include "platform/picture.h"

namespace platform {

struct Image::Impl {};

Image::Image(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Image::~Image() = default;
void Image::PlaceChanged() {}
void Image::PictureChanged() {}

}  // namespace platform

namespace platform::headless {

ImageState Inspect(const Image& image) {
    const TwipsBox place = RoundedBox(image.Place());
    return {place.nLeft, place.nTop, place.nWidth, place.nHeight, image.GetPicture().get()};
}

}  // namespace platform::headless
