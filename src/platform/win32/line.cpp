// A line the form draws (form_window.cpp): end points, colour and width.
#include "platform/win32/system.h"

#include "platform/line.h"
#include "platform/win32/drawn_control.h"

namespace platform {

struct Line::Impl {
    HWND form = nullptr;
};

Line::Line(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    parent.impl().lines.push_back(this);
}
Line::~Line() {
    win32::Unhook(impl_->form, &Form::Impl::lines, static_cast<const Line*>(this));
}
void Line::LooksChanged() {
    win32::RepaintForm(impl_->form);
}

}  // namespace platform
