// A label's place, caption and font: the bookkeeping every backend shares.
#include "platform/label.h"

namespace platform {

void Label::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    place_ = {nLeft, nTop, nWidth, nHeight};
    LooksChanged();
}
void Label::SetCaption(const std::string& sCaption) {
    sCaption_ = sCaption;
    LooksChanged();
}
void Label::SetFont(const Font& font) {
    font_ = font;
    LooksChanged();
}

}  // namespace platform
