// A form's font, fore colour and text position: the bookkeeping every backend
// shares. The backend draws and measures; the text position moves here.
#include "platform/form.h"

namespace platform {

void Form::SetFont(const Font& font) {
    font_ = font;
    FontChanged();
}
const Font& Form::GetFont() const {
    return font_;
}
void Form::SetForeColor(Color nColor) {
    nForeColor_ = nColor;
}

void Form::Cls() {
    nCurrentX_ = 0;
    nCurrentY_ = 0;
    ClearPrinted();
}

void Form::SetCurrentX(double nX) {
    nCurrentX_ = nX;
}
void Form::SetCurrentY(double nY) {
    nCurrentY_ = nY;
}

// Like a form's Print statement: the text, then the start of the next line.
void Form::Print(const std::string& sText) {
    const double nLineHeight = PrintAtTextPosition(sText);
    nCurrentX_ = 0;
    nCurrentY_ += nLineHeight;
}

}  // namespace platform
