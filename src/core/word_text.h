// UTF-8 to code points and back, for the words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The code points of UTF-8 text; nothing when a byte is not UTF-8 (a stray or
// missing continuation byte, an overlong form, a surrogate, a value past
// U+10FFFF), and then *pBad is the offset of the sequence's first byte.
std::optional<std::u32string> DecodeUtf8(std::string_view sText, std::size_t* pBad = nullptr);

std::string ToUtf8(std::u32string_view sText);
