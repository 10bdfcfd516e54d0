// A headless label: its caption, font and place, as recorded.
#include "platform/label.h"
#include "platform/headless/system.h"

namespace platform {

struct Label::Impl {
    std::string sCaption;
    Font font;
    headless::TwipsBox place;
};

// The parent is not kept and no id is taken, as no queued input targets a label.
Label::Label(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Label::~Label() = default;
void Label::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    // Fractions of a twip are lost here, so Inspect reports the rounded place.
    impl_->place = headless::RoundedBox(nLeft, nTop, nWidth, nHeight);
}
void Label::SetCaption(const std::string& sCaption) {
    impl_->sCaption = sCaption;
}
std::string Label::Caption() const {
    return impl_->sCaption;
}
void Label::SetFont(const Font& font) {
    impl_->font = font;
}

}  // namespace platform

namespace platform::headless {

LabelState Inspect(const Label& label) {
    const Label::Impl& l = label.impl();
    // Caption and font are copied, so a state taken earlier does not follow later changes to the
    // label.
    return {l.sCaption, l.font, l.place.nLeft, l.place.nTop, l.place.nWidth, l.place.nHeight};
}

}  // namespace platform::headless
