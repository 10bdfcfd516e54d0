// The shape store and its catalogue: which shape an index names, how large its
// window is, and RgnData, the one region block a shape that LoadShapes fills.
//
//   0-11   the walk frames facing right, WalkShape(frame, kFacingRight)
//   12-23  the same frames mirrored, facing left, WalkShape(frame, kFacingLeft)
//   24     the answer box (a splash of blood)
//   25     the defeat message
//   26     the win message
//   27     no shape: a record never written, all zero
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "shaping/rgn_block.h"

inline constexpr int32_t kWalkFrames = 12;  // one walking step
inline constexpr int32_t kFacingRight = 0;  // a zombie's Dir, as its shape reads it
inline constexpr int32_t kFacingLeft = 1;

// Walk frame nFrame (0 to 11) of a figure facing nDir.
constexpr int32_t WalkShape(int32_t nFrame, int32_t nDir) {
    return nFrame + kWalkFrames * nDir;
}

inline constexpr int32_t kAnswerBoxShape = 24;
inline constexpr int32_t kDefeatShape = 25;
inline constexpr int32_t kWinShape = 26;
inline constexpr int32_t kShapeCount = 27;  // shapes 0 to 26

// A shape's window: its picture's size at 15 twips a pixel.
struct tTwipsSize {
    int32_t nWidth;
    int32_t nHeight;
};
inline constexpr tTwipsSize kWalkFrameTwips{480, 495};   // 32 x 33 pixels
inline constexpr tTwipsSize kAnswerBoxTwips{1650, 705};  // 110 x 47
inline constexpr tTwipsSize kMessageTwips{3675, 645};    // 245 x 43

// Nothing for an index without a picture.
constexpr std::optional<tTwipsSize> ShapeTwipsSize(int32_t nIndex) {
    if (nIndex >= 0 && nIndex < WalkShape(0, kFacingLeft + 1)) {
        return kWalkFrameTwips;
    }
    if (nIndex == kAnswerBoxShape) {
        return kAnswerBoxTwips;
    }
    if (nIndex == kDefeatShape || nIndex == kWinShape) {
        return kMessageTwips;
    }
    return std::nullopt;
}

inline constexpr std::size_t kRgnDataCapacity = 602;  // rectangles a record holds
inline constexpr std::size_t kRgnDataRecords = kShapeCount + 1;

using tRgnRecord = tRgnBlock<kRgnDataCapacity>;

// Record i is shape i. Zero-filled from program start; LoadShapes fills records 0
// to 26 at start-up, and from then on it is read-only.
inline std::array<tRgnRecord, kRgnDataRecords> RgnData{};

static_assert(sizeof(tRgnRecord) == 9664);
static_assert(sizeof(RgnData) == 270592);
