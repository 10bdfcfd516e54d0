// A label the form draws: its caption in its own font, in its place.
#include "platform/win32/system.h"

#include "platform/label.h"
#include "platform/win32/drawn_control.h"

namespace platform {

struct Label::Impl {
    // Only the window handle is kept, not the Form: every later repaint and the unhooking go
    // through it.
    HWND form = nullptr;
    win32::DrawnLabel drawn;
};

Label::Label(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    parent.impl().labels.push_back(&impl_->drawn);
}
Label::~Label() {
    // Must name the same list the constructor pushed to, and come before impl_ goes, since the
    // list does not own the label.
    win32::Unhook(impl_->form, &Form::Impl::labels, &impl_->drawn);
}
void Label::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    impl_->drawn.place = win32::PlaceOf(nLeft, nTop, nWidth, nHeight);
    win32::RepaintForm(impl_->form);
}
void Label::SetCaption(const std::string& sCaption) {
    // Held as UTF-16 only; Caption() converts it back to UTF-8 at each call.
    impl_->drawn.sCaption = win32::Wide(sCaption);
    win32::RepaintForm(impl_->form);
}
std::string Label::Caption() const {
    return win32::Narrow(impl_->drawn.sCaption);
}
void Label::SetFont(const Font& font) {
    impl_->drawn.font = font;
    win32::RepaintForm(impl_->form);
}

}  // namespace platform
