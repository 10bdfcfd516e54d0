// The number conversions every part of the game uses.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// To nearest, ties to even: how a real value is stored into an integer.
// (std::round would round ties away from zero.)
inline int32_t RoundHalfEven(double value) {
    return static_cast<int32_t>(std::nearbyint(value));  // default rounding mode: ties to even
}

// Whole-number division truncating toward zero (-7 \ 15 is 0, not -1).
constexpr int32_t IntDiv(int32_t numerator, int32_t denominator) {
    return numerator / denominator;  // C++ division truncates toward zero
}

// floor(r x n) for a uniform r in [0, 1): a random whole number in 0 .. n - 1.
inline int32_t RandomBelow(double r, double n) {
    return static_cast<int32_t>(std::floor(r * n));
}

}  // namespace platform
