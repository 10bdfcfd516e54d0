// A label the form draws (form_window.cpp): its caption in its own font, in its
// place.
#include "platform/win32/system.h"

#include "platform/label.h"
#include "platform/win32/drawn_control.h"

namespace platform {

struct Label::Impl {
    HWND form = nullptr;
};

Label::Label(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    parent.impl().labels.push_back(this);
}
Label::~Label() {
    win32::Unhook(impl_->form, &Form::Impl::labels, static_cast<const Label*>(this));
}
void Label::LooksChanged() {
    win32::RepaintForm(impl_->form);
}

}  // namespace platform
