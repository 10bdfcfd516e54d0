/*
 * Converts between UTF-8 and the system's UTF-16. Each direction calls the system twice, first for
 * the length and then to fill a string of that size.
 */
#include "platform/win32/system.h"

namespace platform::win32 {

std::wstring Wide(const std::string& sText) {
    // The system's call reports failure for a length of zero, so empty text returns early.
    if (sText.empty())
        return {};
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()), nullptr, 0);
    // The explicit source length means n counts no terminator.
    std::wstring wide(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()), wide.data(), n);
    return wide;
}

std::string Narrow(const std::wstring& sText) {
    if (sText.empty())
        return {};
    // For CP_UTF8 the last two arguments must be null, or the call fails.
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()), narrow.data(),
                          n, nullptr, nullptr);
    return narrow;
}

}  // namespace platform::win32
