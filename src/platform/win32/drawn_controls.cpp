// Controls the form draws itself: lines, labels and images. Clicks on them
// belong to the form.
#include "platform/win32/system.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/line.h"
#include "platform/win32/form_impl.h"

namespace platform {

namespace {

// Unhooks a drawn control from its form, if the form is still there.
template <class Drawn>
void Unhook(HWND form, std::vector<const Drawn*> Form::Impl::*list, const Drawn* drawn) {
    if (Form::Impl* impl = win32::FormOf(form)) {
        // The list holds a bare pointer into the control, so it must go before the control is
        // freed. Repaint follows, as it reads the lists to tell whether only the colour shows.
        std::erase(impl->*list, drawn);
        impl->Repaint();
    }
}

void RepaintForm(HWND form) {
    if (Form::Impl* impl = win32::FormOf(form))
        impl->Repaint();
}

::RECT PlaceOf(double nLeft, double nTop, double nWidth, double nHeight) {
    // Corner and size are rounded apart, so a control keeps its size wherever it stands: 1.5
    // pixels from the left and 1.5 wide spans 2 to 4, not 2 to 3.
    const int x = win32::GamePixelsX(nLeft), y = win32::GamePixelsY(nTop);
    return {x, y, x + win32::GamePixelsX(nWidth), y + win32::GamePixelsY(nHeight)};
}

}  // namespace

struct Line::Impl {
    HWND form = nullptr;
    win32::DrawnLine drawn;
};

Line::Line(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    // Paint draws the lines last, over images and text; within a list, a later control covers an
    // earlier one.
    parent.impl().lines.push_back(&impl_->drawn);
}
Line::~Line() {
    Unhook(impl_->form, &Form::Impl::lines, &impl_->drawn);
}
void Line::SetPoints(double nX1, double nY1, double nX2, double nY2) {
    // Fractions are kept here and cut off in painting: at 15 twips per pixel, 29 twips becomes
    // 1.93 and is drawn at 1.
    impl_->drawn.nX1 = nX1 / TwipsPerPixelX();
    impl_->drawn.nY1 = nY1 / TwipsPerPixelY();
    impl_->drawn.nX2 = nX2 / TwipsPerPixelX();
    impl_->drawn.nY2 = nY2 / TwipsPerPixelY();
    RepaintForm(impl_->form);
}
void Line::SetColor(Color nColor) {
    impl_->drawn.nColor = static_cast<COLORREF>(nColor);
    RepaintForm(impl_->form);
}
void Line::SetBorderWidth(int32_t nPixels) {
    // Zero and negative widths become 1.
    impl_->drawn.nWidth = std::max<int32_t>(1, nPixels);
    RepaintForm(impl_->form);
}

struct Label::Impl {
    HWND form = nullptr;
    win32::DrawnLabel drawn;
};

Label::Label(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    parent.impl().labels.push_back(&impl_->drawn);
}
Label::~Label() {
    Unhook(impl_->form, &Form::Impl::labels, &impl_->drawn);
}
void Label::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    // The caption is clipped to this rectangle, which is empty until the first Move.
    impl_->drawn.place = PlaceOf(nLeft, nTop, nWidth, nHeight);
    RepaintForm(impl_->form);
}
void Label::SetCaption(const std::string& sCaption) {
    impl_->drawn.sCaption = win32::Wide(sCaption);
    RepaintForm(impl_->form);
}
std::string Label::Caption() const {
    return win32::Narrow(impl_->drawn.sCaption);
}
void Label::SetFont(const Font& font) {
    // Painting looks the GDI font up from this description, so it follows a change of scale.
    impl_->drawn.font = font;
    RepaintForm(impl_->form);
}

struct Image::Impl {
    HWND form = nullptr;
    win32::DrawnImage drawn;
};

Image::Image(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    parent.impl().images.push_back(&impl_->drawn);
}
Image::~Image() {
    Unhook(impl_->form, &Form::Impl::images, &impl_->drawn);
}
void Image::Move(double nLeft, double nTop, double /*nWidth*/, double /*nHeight*/) {
    // The size is ignored: a picture is painted at its own.
    impl_->drawn.x = win32::GamePixelsX(nLeft);
    impl_->drawn.y = win32::GamePixelsY(nTop);
    RepaintForm(impl_->form);
}
void Image::SetPicture(std::shared_ptr<const Picture> picture) {
    // Bitmap copies the pixels, so the picture itself is not held; null clears the image, and
    // Paint then skips it.
    impl_->drawn.bitmap = picture ? std::make_shared<const win32::Bitmap>(*picture) : nullptr;
    RepaintForm(impl_->form);
}

}  // namespace platform
