// A headless text box: its text, place, font and whether it holds the focus.
#include "platform/text_box.h"

#include "platform/headless/system.h"

namespace platform {

struct TextBox::Impl {
    uint64_t nId = 0;
    std::string sText;
};

namespace {

// UTF-16 units of the code point that starts with this UTF-8 lead byte.
size_t Utf16UnitsOf(unsigned char nLead) {
    // Four-byte sequences encode code points above U+FFFF, which UTF-16 writes as a surrogate
    // pair.
    return nLead >= 0xF0 ? 2 : 1;
}
bool StartsCodePoint(unsigned char nByte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (nByte & 0xC0) != 0x80;
}
size_t Utf16Length(const std::string& s) {
    size_t n = 0;
    for (const char c : s)
        if (StartsCodePoint(static_cast<unsigned char>(c)))
            n += Utf16UnitsOf(static_cast<unsigned char>(c));
    return n;
}

}  // namespace

TextBox::TextBox(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {
    // Queued input and the focus refer to the box by this id, never by its address.
    impl_->nId = headless::Live().textBoxes.Add(*this);
}
TextBox::~TextBox() {
    headless::ReleaseFocus(impl_->nId);
    headless::Live().textBoxes.Remove(impl_->nId);
}

void TextBox::PlaceChanged() {}
void TextBox::FontChanged() {}
void TextBox::HideSelectionChanged() {}
void TextBox::MaxLengthChanged() {}

void TextBox::SetText(const std::string& sText) {
    impl_->sText = sText;
}
std::string TextBox::Text() const {
    return impl_->sText;
}
// Headless, the program is always the active application, and its own windows
// yield to the text box.
void TextBox::SetFocus() {
    headless::Live().nFocusId = impl_->nId;
}
bool TextBox::HasFocus() const {
    return headless::Live().nFocusId == impl_->nId;
}

}  // namespace platform

namespace platform::headless {

// What fits of the typed text is added, whole characters only.
void EnterText(TextBox& box, const std::string& sTyped) {
    TextBox::Impl& b = box.impl();
    size_t nUnits = Utf16Length(b.sText);
    size_t nFitting = 0;  // bytes of sTyped
    for (size_t i = 0; i < sTyped.size();) {
        size_t nNext = i + 1;
        while (nNext < sTyped.size() && !StartsCodePoint(static_cast<unsigned char>(sTyped[nNext])))
            ++nNext;
        nUnits += Utf16UnitsOf(static_cast<unsigned char>(sTyped[i]));
        if (box.MaxLength() != 0 && nUnits > static_cast<size_t>(box.MaxLength()))
            break;
        nFitting = i = nNext;
    }
    b.sText.append(sTyped, 0, nFitting);
}

TextBoxState Inspect(const TextBox& box) {
    const TwipsBox place = RoundedBox(box.Place());
    return {box.impl().sText, box.HasFocus(), place.nLeft,   place.nTop,
            place.nWidth,     place.nHeight,  box.GetFont(), box.HideSelection()};
}

}  // namespace platform::headless
