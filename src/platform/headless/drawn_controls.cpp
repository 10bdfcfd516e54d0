// Controls that only show something: lines, labels and images.
#include "platform/headless/system.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/line.h"
#include "platform/picture.h"

namespace platform {

// Until the setters run, a line has both ends at the origin, is black and has a border width of 1.
struct Line::Impl {
    headless::LineState state{0, 0, 0, 0, RGB(0, 0, 0), 1};
};

// The parent is ignored and nothing is registered, unlike a CommandButton: a line can be inspected
// only through the object itself.
Line::Line(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Line::~Line() = default;
void Line::SetPoints(double nX1, double nY1, double nX2, double nY2) {
    // The ends are not sent through RoundedBox, as the places of labels and images are.
    impl_->state.nX1 = nX1;
    impl_->state.nY1 = nY1;
    impl_->state.nX2 = nX2;
    impl_->state.nY2 = nY2;
}
void Line::SetColor(Color nColor) {
    impl_->state.nColor = nColor;
}
void Line::SetBorderWidth(int32_t nPixels) {
    impl_->state.nBorderWidth = nPixels;
}

struct Label::Impl {
    std::string sCaption;
    Font font;
    headless::TwipsBox place;
};

Label::Label(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Label::~Label() = default;
void Label::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    impl_->place = headless::RoundedBox(nLeft, nTop, nWidth, nHeight);
}
void Label::SetCaption(const std::string& sCaption) {
    impl_->sCaption = sCaption;
}
std::string Label::Caption() const {
    return impl_->sCaption;
}
void Label::SetFont(const Font& font) {
    impl_->font = font;
}

struct Image::Impl {
    headless::TwipsBox place;
    // A share in the picture, so it stays alive as long as this control holds it, even if the
    // caller drops its own.
    std::shared_ptr<const Picture> picture;
};

Image::Image(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Image::~Image() = default;
void Image::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    impl_->place = headless::RoundedBox(nLeft, nTop, nWidth, nHeight);
}
void Image::SetPicture(std::shared_ptr<const Picture> picture) {
    // Gives up this control's share of the former picture; nullptr leaves the control with none.
    impl_->picture = std::move(picture);
}

}  // namespace platform

namespace platform::headless {

LineState Inspect(const Line& line) {
    // Returned by value: later setters do not change a state already taken.
    return line.impl().state;
}
LabelState Inspect(const Label& label) {
    const Label::Impl& l = label.impl();
    return {l.sCaption, l.font, l.place.nLeft, l.place.nTop, l.place.nWidth, l.place.nHeight};
}
ImageState Inspect(const Image& image) {
    const Image::Impl& i = image.impl();
    // The picture goes out as a bare pointer without a share, so it must not be followed once the
    // last owner has let the picture go.
    return {i.place.nLeft, i.place.nTop, i.place.nWidth, i.place.nHeight, i.picture.get()};
}

}  // namespace platform::headless
