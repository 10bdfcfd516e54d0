/*
 * Turns the text pictures of the shapes into region records while compiling, so a malformed
 * picture stops the build. MakeShapeArt assigns a picture to each shape index, DeriveShape makes
 * its rectangles, and ShapeIsSound checks the result. At run time LoadShapes only copies the
 * finished blocks into RgnData.
 */
#include "shaping/mod_RGN_Data.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "shaping/art/answer_box_art.h"
#include "shaping/art/message_art.h"
#include "shaping/art/walk_frames.h"
#include "shaping/mod_RGN_Proc.h"

namespace {

static_assert(art::kWalkRight.size() == kWalkFrames, "one walking step has twelve frames");

// Both facings share one picture and differ only in the mirror flag. An index not assigned here
// would keep an empty picture.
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

constexpr std::array<tShapeArt, kShapeCount> kConstShapeArt = MakeShapeArt();

// The block of shape nIndex, with room for exactly its rectangles. A left-facing
// frame is the mirror of its right-facing block, not a second derivation.
template <std::size_t nIndex>
consteval auto DeriveShape() {
    constexpr tShapeArt shape = kConstShapeArt[nIndex];
    static_assert(IsWellFormedArt(shape.picture),
                  "every row of a picture has the picture's width and uses its legend");
    // Counted first, because the block's size is a template argument and must be known before the
    // rectangles are derived.
    constexpr std::size_t nCount = CountRgnRects(shape.picture);
    // CopyShape relies on this limit: it copies without checking for room.
    static_assert(nCount <= kRgnDataCapacity, "a shape fits in its record");
    constexpr tRgnBlock<nCount> block = DeriveRgnBlock<nCount>(shape.picture);
    // Only the branch taken is compiled, so the deduced return type follows it.
    if constexpr (shape.bMirrored) {
        return MirrorRgnBlock(block, ArtWidth(shape.picture));
    } else {
        return block;
    }
}

template <std::size_t nIndex>
constexpr auto kShapeBlock = DeriveShape<nIndex>();

// The result is true whenever it compiles; the checks happen when the template is instantiated.
template <std::size_t nIndex>
constexpr bool ShapeIsSound() {
    static_assert(HeaderAgrees(kShapeBlock<nIndex>), "a shape's header describes its rectangles");
    static_assert(ObeysBandRules(kShapeBlock<nIndex>), "a shape keeps the y-x band order");
    return true;
}

// Copies just the rectangles in use; the rest of the record's buffer keeps its contents.
template <std::size_t nCapacity>
void CopyShape(std::size_t nIndex, const tRgnBlock<nCapacity>& block) {
    tRgnRecord& record = RgnData[nIndex];
    record.rdh = block.rdh;
    std::copy_n(block.Buffer, block.rdh.nCount, record.Buffer);
}

// One index picks both the picture and the record, so the two tables stay in step.
template <std::size_t... nIndex>
void CopyShapes(std::index_sequence<nIndex...>) {
    static_assert((ShapeIsSound<nIndex>() && ...));
    (CopyShape(nIndex, kShapeBlock<nIndex>), ...);
}

}  // namespace

const std::array<tShapeArt, kShapeCount> kShapeArt = kConstShapeArt;

void LoadShapes() {
    CopyShapes(std::make_index_sequence<kShapeCount>());
}
