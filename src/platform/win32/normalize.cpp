// Normalisation by the system (NormalizeString, normaliz.dll).
#include "platform/win32/system.h"
// After windows.h, which it needs.
#include <winnls.h>

#include <algorithm>
#include <stdexcept>

#include "platform/normalize.h"
#include "platform/utf16.h"

namespace platform {

std::u32string ToNfc(std::u32string_view sText) {
    if (sText.empty())
        return {};
    const std::u16string sIn = ToUtf16(sText);
    const auto* in = reinterpret_cast<const wchar_t*>(sIn.data());
    const int nIn = static_cast<int>(sIn.size());
    // The first answer is an estimate; a buffer that proves too small is grown
    // to the size the next answer names.
    int nSize = ::NormalizeString(NormalizationC, in, nIn, nullptr, 0);
    for (int nTry = 0; nTry < 10 && nSize > 0; ++nTry) {
        std::u16string sOut(static_cast<std::size_t>(nSize), u'\0');
        const int nWritten = ::NormalizeString(NormalizationC, in, nIn,
                                               reinterpret_cast<wchar_t*>(sOut.data()), nSize);
        if (nWritten > 0) {
            sOut.resize(static_cast<std::size_t>(nWritten));
            return FromUtf16(sOut);
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            break;
        nSize = std::max(-nWritten, 2 * nSize);
    }
    throw std::runtime_error("Unicode normalisation failed (NormalizeString, error " +
                             std::to_string(::GetLastError()) + ")");
}

}  // namespace platform
