// The picture every shape of the store is drawn from, by the catalogue of
// shape_store.h: the walk frames facing left are those facing right, seen mirrored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "shaping/art/answer_box_art.h"
#include "shaping/art/message_art.h"
#include "shaping/art/walk_frames.h"
#include "shaping/rgn_derive.h"
#include "shaping/shape_store.h"

static_assert(art::kWalkRight.size() == kWalkFrames, "one walking step has twelve frames");

// The picture a shape is drawn from, and whether it is seen mirrored.
struct tShapeArt {
    tArtPicture picture;
    bool bMirrored = false;
};

constexpr std::array<tShapeArt, kShapeCount> MakeShapeArt() {
    std::array<tShapeArt, kShapeCount> table{};
    for (int32_t nFrame = 0; nFrame < kWalkFrames; ++nFrame) {
        const tArtPicture frame = *art::kWalkRight[static_cast<std::size_t>(nFrame)];
        table[WalkShape(nFrame, kFacingRight)] = {frame, false};
        table[WalkShape(nFrame, kFacingLeft)] = {frame, true};
    }
    table[kAnswerBoxShape] = {art::kAnswerBox, false};
    table[kDefeatShape] = {art::kDefeatMessage, false};
    table[kWinShape] = {art::kWinMessage, false};
    return table;
}

// Shape i is drawn from kShapeArt[i].
inline constexpr std::array<tShapeArt, kShapeCount> kShapeArt = MakeShapeArt();
