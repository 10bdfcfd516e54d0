// UTF-32 to UTF-16 and back, for the systems' text interfaces that speak UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u16string ToUtf16(std::u32string_view sText);

// A lone surrogate (which a system's UTF-16 may hold) becomes U+FFFD.
std::u32string FromUtf16(std::u16string_view sText);

}  // namespace platform
