// A line the form draws: end points in pixels, colour and width.
#include "platform/win32/system.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/line.h"
#include "platform/win32/drawn_control.h"

namespace platform {

struct Line::Impl {
    HWND form = nullptr;
    win32::DrawnLine drawn;
};

Line::Line(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    parent.impl().lines.push_back(&impl_->drawn);
}
Line::~Line() {
    win32::Unhook(impl_->form, &Form::Impl::lines, &impl_->drawn);
}
void Line::SetPoints(double nX1, double nY1, double nX2, double nY2) {
    // The coordinates come in twips and are divided as doubles, each axis by its own factor: at 15
    // twips a pixel, 300 becomes 20.
    impl_->drawn.nX1 = nX1 / TwipsPerPixelX();
    impl_->drawn.nY1 = nY1 / TwipsPerPixelY();
    impl_->drawn.nX2 = nX2 / TwipsPerPixelX();
    impl_->drawn.nY2 = nY2 / TwipsPerPixelY();
    win32::RepaintForm(impl_->form);
}
void Line::SetColor(Color nColor) {
    // The value is cast as it stands, with no reordering of channels, so Color must already have
    // the layout of a COLORREF.
    impl_->drawn.nColor = static_cast<COLORREF>(nColor);
    win32::RepaintForm(impl_->form);
}
void Line::SetBorderWidth(int32_t nPixels) {
    // Already in pixels, unlike the end points. Zero and negative widths become 1, so a line
    // cannot vanish through its width.
    impl_->drawn.nWidth = std::max<int32_t>(1, nPixels);
    win32::RepaintForm(impl_->form);
}

}  // namespace platform
