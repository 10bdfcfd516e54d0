// Unicode normalisation, the system's own.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text in Normalization Form C: canonically decomposed, then composed, so
// that か with a combining sound mark becomes が, as an input method writes it.
std::u32string ToNfc(std::u32string_view sText);

}  // namespace platform
