// An image the form draws: a picture at its place, unscaled.
#include "platform/win32/system.h"

#include "platform/image.h"
#include "platform/win32/drawn_control.h"

namespace platform {

struct Image::Impl {
    HWND form = nullptr;
    win32::DrawnImage drawn;
};

Image::Image(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    // The form's list gets a bare pointer into Impl, which lives on the heap, so the address stays
    // good until impl_ is freed.
    parent.impl().images.push_back(&impl_->drawn);
}
Image::~Image() {
    // The body runs before impl_ is destroyed, so the pointer is taken off the form while it still
    // points at something.
    win32::Unhook(impl_->form, &Form::Impl::images, &impl_->drawn);
}
void Image::Move(double nLeft, double nTop, double /*nWidth*/, double /*nHeight*/) {
    impl_->drawn.x = win32::GamePixelsX(nLeft);
    impl_->drawn.y = win32::GamePixelsY(nTop);
    win32::RepaintForm(impl_->form);
}
void Image::SetPicture(std::shared_ptr<const Picture> picture) {
    // A null picture is allowed and clears the bitmap.
    impl_->drawn.bitmap = picture ? std::make_shared<const win32::Bitmap>(*picture) : nullptr;
    win32::RepaintForm(impl_->form);
}

}  // namespace platform
