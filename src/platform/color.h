// Colours as the game stores them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

namespace platform {

using Color = int32_t;

constexpr Color RGB(int32_t red, int32_t green, int32_t blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
constexpr int32_t RedOf(Color color) {
    return color & 0xFF;
}
constexpr int32_t GreenOf(Color color) {
    return (color >> 8) & 0xFF;
}
constexpr int32_t BlueOf(Color color) {
    return (color >> 16) & 0xFF;
}

}  // namespace platform
