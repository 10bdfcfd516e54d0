// A headless text box: its text, place, font and whether it holds the focus.
#include "platform/text_box.h"

#include "platform/headless/system.h"

namespace platform {

struct TextBox::Impl {
    uint64_t nId = 0;
    std::string sText;
    headless::TwipsBox place;
    Font font;
    bool bHideSelection = true;
};

TextBox::TextBox(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {
    impl_->nId = headless::Live().textBoxes.Add(*this);
}
TextBox::~TextBox() {
    headless::ReleaseFocus(impl_->nId);
    headless::Live().textBoxes.Remove(impl_->nId);
}

void TextBox::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    impl_->place = headless::RoundedBox(nLeft, nTop, nWidth, nHeight);
}
void TextBox::SetText(const std::string& sText) {
    impl_->sText = sText;
}
std::string TextBox::Text() const {
    return impl_->sText;
}
void TextBox::SetFont(const Font& font) {
    impl_->font = font;
}
void TextBox::SetHideSelection(bool bHide) {
    impl_->bHideSelection = bHide;
}
void TextBox::SetFocus() {
    headless::Live().nFocusId = impl_->nId;
}
bool TextBox::HasFocus() const {
    return headless::Live().nFocusId == impl_->nId;
}

}  // namespace platform

namespace platform::headless {

TextBoxState Inspect(const TextBox& box) {
    const TextBox::Impl& b = box.impl();
    return {b.sText,        box.HasFocus(),  b.place.nLeft, b.place.nTop,
            b.place.nWidth, b.place.nHeight, b.font,        b.bHideSelection};
}

}  // namespace platform::headless
