// An image the form draws (form_window.cpp): a picture at its place, unscaled.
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
    impl_->drawn.image = this;
    // The form's list holds this raw pointer into impl_, so it must not outlive impl_. Paint
    // follows list order: a later image is drawn over an earlier one.
    parent.impl().images.push_back(&impl_->drawn);
}
Image::~Image() {
    win32::Unhook(impl_->form, &Form::Impl::images,
                  static_cast<const win32::DrawnImage*>(&impl_->drawn));
}
void Image::PlaceChanged() {
    win32::RepaintForm(impl_->form);
}
void Image::PictureChanged() {
    // The bitmap copies the picture's pixels, and the assignment frees the previous one. Without a
    // picture it is null, and Paint skips the image.
    impl_->drawn.bitmap = picture_ ? std::make_unique<const win32::Bitmap>(*picture_) : nullptr;
    win32::RepaintForm(impl_->form);
}

}  // namespace platform
