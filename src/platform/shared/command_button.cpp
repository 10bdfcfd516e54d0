// A push button's place, caption and default flag: the bookkeeping every
// backend shares.
#include "platform/command_button.h"

namespace platform {

void CommandButton::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    place_ = {nLeft, nTop, nWidth, nHeight};
    PlaceChanged();
}
void CommandButton::SetCaption(const std::string& sCaption) {
    sCaption_ = sCaption;
    CaptionChanged();
}
void CommandButton::SetDefault(bool bDefault) {
    bDefault_ = bDefault;
    DefaultChanged();
}

}  // namespace platform
