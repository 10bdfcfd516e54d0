// A headless image: its place and picture, as recorded.
#include "platform/image.h"
#include "platform/headless/system.h"
#include "platform/picture.h"

namespace platform {

struct Image::Impl {
    headless::TwipsBox place;
    // Shared ownership keeps the picture alive while this image holds it; null until SetPicture is
    // called.
    std::shared_ptr<const Picture> picture;
};

// Images have no registry in Live(), so no id is taken.
Image::Image(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Image::~Image() = default;
void Image::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    impl_->place = headless::RoundedBox(nLeft, nTop, nWidth, nHeight);
}
void Image::SetPicture(std::shared_ptr<const Picture> picture) {
    impl_->picture = std::move(picture);
}

}  // namespace platform

namespace platform::headless {

ImageState Inspect(const Image& image) {
    const Image::Impl& i = image.impl();
    // The picture goes out as a bare pointer, valid only while something still owns it.
    return {i.place.nLeft, i.place.nTop, i.place.nWidth, i.place.nHeight, i.picture.get()};
}

}  // namespace platform::headless
