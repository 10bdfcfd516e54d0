// A text box's place, font, selection showing and length cap: the bookkeeping
// every backend shares.
#include "platform/text_box.h"

namespace platform {

void TextBox::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    place_ = {nLeft, nTop, nWidth, nHeight};
    PlaceChanged();
}
void TextBox::SetFont(const Font& font) {
    font_ = font;
    FontChanged();
}
void TextBox::SetHideSelection(bool bHide) {
    bHideSelection_ = bHide;
    HideSelectionChanged();
}
void TextBox::SetMaxLength(int32_t nCharacters) {
    nMaxLength_ = nCharacters > 0 ? nCharacters : 0;
    MaxLengthChanged();
}

}  // namespace platform
