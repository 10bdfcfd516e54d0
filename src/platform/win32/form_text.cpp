// Text on a form: its font, printing at the text position, measuring.
#include "platform/win32/system.h"

#include "platform/display.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/win32/fonts.h"
#include "platform/win32/form_impl.h"

namespace platform {

void Form::FontChanged() {}

void Form::ClearPrinted() {
    impl_->printed.clear();
    impl_->Repaint();
}

// The text's top sits at the text position.
double Form::PrintAtTextPosition(const std::string& sText) {
    impl_->printed.push_back({RoundHalfEven(nCurrentX_ / TwipsPerPixelX()),
                              RoundHalfEven(nCurrentY_ / TwipsPerPixelY()), win32::Wide(sText),
                              font_, static_cast<COLORREF>(nForeColor_)});
    impl_->Repaint();
    return win32::LineHeight(font_) * TwipsPerPixelY();
}

double Form::TextWidth(const std::string& sText) const {
    return win32::TextWidth(font_, win32::Wide(sText)) * TwipsPerPixelX();
}

}  // namespace platform
