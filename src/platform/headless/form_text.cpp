// Text on a headless form, printed into a log and measured with fixed metrics:
// a full-width character (U+1100 and up: kana, CJK, full-width forms) is one em
// wide, 20 twips per point, and any other character half an em.
#include <cstdint>

#include "platform/headless/form_impl.h"
#include "platform/numbers.h"

namespace platform {

namespace {

// The code points of UTF-8 text; a stray byte counts as one character of its own.
template <class Visit>
void ForEachCodePoint(const std::string& sText, Visit visit) {
    size_t i = 0;
    while (i < sText.size()) {
        const auto lead = static_cast<unsigned char>(sText[i]);
        const size_t nLength = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
        if (nLength == 1 || i + nLength > sText.size()) {
            visit(char32_t{lead});
            ++i;
            continue;
        }
        char32_t codePoint = lead & (0x7F >> nLength);
        for (size_t k = 1; k < nLength; ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(sText[i + k]) & 0x3F);
        visit(codePoint);
        i += nLength;
    }
}

double LineHeight(const Font& font) {
    return RoundHalfEven(font.nSize * 20 * 1.2);
}

}  // namespace

void Form::FontChanged() {}

void Form::ClearPrinted() {
    impl_->printed.clear();
}

double Form::PrintAtTextPosition(const std::string& sText) {
    impl_->printed.push_back({nCurrentX_, nCurrentY_, sText, font_, nForeColor_});
    return LineHeight(font_);
}

double Form::TextWidth(const std::string& sText) const {
    const double nEm = font_.nSize * 20;
    double nWidth = 0;
    ForEachCodePoint(sText, [&](char32_t c) { nWidth += c >= 0x1100 ? nEm : nEm / 2; });
    return nWidth;
}

}  // namespace platform
