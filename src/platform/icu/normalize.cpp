// Normalisation on ICU, the Unicode library the Linux desktop's Qt itself uses
// (the Qt and the headless backends).
#include "platform/normalize.h"

#include <unicode/unorm2.h>

#include <stdexcept>

#include "platform/utf16.h"

namespace platform {

std::u32string ToNfc(std::u32string_view sText) {
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&error);
    if (U_FAILURE(error))
        throw std::runtime_error(std::string("no Unicode normalisation: ") + u_errorName(error));
    const std::u16string sIn = ToUtf16(sText);
    const auto* in = reinterpret_cast<const UChar*>(sIn.data());
    const auto nIn = static_cast<int32_t>(sIn.size());
    // Composition never makes a text longer than its decomposed form; ask for
    // the length first all the same.
    const int32_t nOut = unorm2_normalize(nfc, in, nIn, nullptr, 0, &error);
    if (error != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(error))
        throw std::runtime_error(std::string("Unicode normalisation failed: ") +
                                 u_errorName(error));
    std::u16string sOut(static_cast<std::size_t>(nOut), u'\0');
    error = U_ZERO_ERROR;
    unorm2_normalize(nfc, in, nIn, reinterpret_cast<UChar*>(sOut.data()), nOut, &error);
    if (U_FAILURE(error))
        throw std::runtime_error(std::string("Unicode normalisation failed: ") +
                                 u_errorName(error));
    return FromUtf16(sOut);
}

}  // namespace platform
