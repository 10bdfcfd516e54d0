#include "core/word_text.h"

std::optional<std::u32string> DecodeUtf8(std::string_view sText, std::size_t* pBad) {
    std::u32string points;
    points.reserve(sText.size());
    for (std::size_t i = 0; i < sText.size();) {
        const auto lead = static_cast<unsigned char>(sText[i]);
        const std::size_t nLength = lead < 0x80                   ? 1
                                    : lead >= 0xC2 && lead < 0xE0 ? 2
                                    : lead >= 0xE0 && lead < 0xF0 ? 3
                                    : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                  : 0;
        bool bGood = nLength != 0 && i + nLength <= sText.size();
        char32_t c = nLength == 1 ? lead : lead & (0x7F >> nLength);
        for (std::size_t k = 1; bGood && k < nLength; ++k) {
            const auto next = static_cast<unsigned char>(sText[i + k]);
            bGood = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // The shortest form only, no surrogate, nothing past the last code point.
        const bool bOverlong = (nLength == 3 && c < 0x800) || (nLength == 4 && c < 0x10000);
        if (!bGood || bOverlong || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) {
            if (pBad != nullptr)
                *pBad = i;
            return std::nullopt;
        }
        points.push_back(c);
        i += nLength;
    }
    return points;
}

std::string ToUtf8(std::u32string_view sText) {
    std::string sOut;
    for (char32_t c : sText) {
        if (c < 0x80) {
            sOut += static_cast<char>(c);
        } else if (c < 0x800) {
            sOut += static_cast<char>(0xC0 | (c >> 6));
            sOut += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            sOut += static_cast<char>(0xE0 | (c >> 12));
            sOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            sOut += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            sOut += static_cast<char>(0xF0 | (c >> 18));
            sOut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            sOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            sOut += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return sOut;
}
