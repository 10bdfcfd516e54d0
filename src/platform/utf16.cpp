/*
 * Converts text between whole code points and UTF-16 units, one pass per direction with no shared
 * state; code points from 0x10000 up travel as surrogate pairs.
 */
#include "platform/utf16.h"

namespace platform {

std::u16string ToUtf16(std::u32string_view sText) {
    std::u16string sOut;
    sOut.reserve(sText.size());
    for (char32_t c : sText) {
        if (c < 0x10000) {
            sOut += static_cast<char16_t>(c);
        } else {
            // For example, 0x1F600 leaves 0xF600, whose top bits give 0xD83D and low ten bits
            // 0xDE00.
            c -= 0x10000;
            sOut += static_cast<char16_t>(0xD800 + (c >> 10));
            sOut += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return sOut;
}

std::u32string FromUtf16(std::u16string_view sText) {
    std::u32string sOut;
    sOut.reserve(sText.size());
    for (std::size_t i = 0; i < sText.size(); ++i) {
        const char16_t c = sText[i];
        const bool bHigh = c >= 0xD800 && c < 0xDC00;
        if (bHigh && i + 1 < sText.size() && sText[i + 1] >= 0xDC00 && sText[i + 1] < 0xE000) {
            sOut += 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (sText[i + 1] - 0xDC00);
            // The low half is consumed too; otherwise the next round would add a U+FFFD for it.
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            sOut += U'\uFFFD';
        } else {
            sOut += c;
        }
    }
    return sOut;
}

}  // namespace platform
