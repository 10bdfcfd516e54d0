// Text on a form: its font, printing at the text position, measuring.
#include "platform/win32/system.h"

#include "platform/display.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/win32/fonts.h"
#include "platform/win32/form_impl.h"

namespace platform {

void Form::SetFont(const Font& font) {
    impl_->font = font;
}
const Font& Form::GetFont() const {
    return impl_->font;
}

void Form::Cls() {
    impl_->nCurrentX = 0;
    impl_->nCurrentY = 0;
    impl_->printed.clear();
    impl_->Repaint();
}

void Form::SetCurrentX(double nX) {
    impl_->nCurrentX = nX;
}
void Form::SetCurrentY(double nY) {
    impl_->nCurrentY = nY;
}

// The text's top sits at the text position; then the position goes to the start
// of the next line.
void Form::Print(const std::string& sText) {
    impl_->printed.push_back({RoundHalfEven(impl_->nCurrentX / TwipsPerPixelX()),
                              RoundHalfEven(impl_->nCurrentY / TwipsPerPixelY()),
                              win32::Wide(sText), impl_->font,
                              static_cast<COLORREF>(impl_->nForeColor)});
    impl_->nCurrentX = 0;
    impl_->nCurrentY += win32::LineHeight(impl_->font) * TwipsPerPixelY();
    impl_->Repaint();
}

double Form::TextWidth(const std::string& sText) const {
    return win32::TextWidth(impl_->font, win32::Wide(sText)) * TwipsPerPixelX();
}

}  // namespace platform
