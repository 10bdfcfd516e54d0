// The store's byte layout, and the shapes LoadShapes puts into it: each one the
// derivation of its picture, in band order, with the features the game relies on.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "shape_test_util.h"
#include "shaping/shape_data.h"
#include "shaping/shaping_ops.h"

namespace {

using platform::RECT;
using shaping_test::Flip;
using shaping_test::Pixels;
using shaping_test::PixelsOf;
using shaping_test::RectsOf;

// Checks the shape store both through its structs and as raw bytes. StoreBytes and Uint32At give
// the byte view, and the fixture runs LoadShapes before each test, filling records 0 to 26. Record
// 27 has no shape and is expected to stay zero, so a test that writes to it has to put the zeros
// back. The later tests compare the stored rectangles with the pictures, with their mirrors and
// with the places the figures, messages and answer box need.
const std::byte* StoreBytes() {
    return reinterpret_cast<const std::byte*>(RgnData.data());
}

// Puts the value together from single bytes, lowest first, so the result does not depend on the
// host's byte order: 20 00 00 00 in hex gives 32. Comparing it with the struct's own field then
// proves the layout in memory.
uint32_t Uint32At(std::size_t nOffset) {
    const std::byte* p = StoreBytes() + nOffset;
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

class ShapeStore : public ::testing::Test {
  protected:
    void SetUp() override { LoadShapes(); }
};

TEST_F(ShapeStore, HasTheSystemsByteLayout) {
    // 28 records of 9664 bytes, each a 32-byte header and room for 602 rectangles of 16 bytes.
    EXPECT_EQ(sizeof(RgnData), 270592u);
    EXPECT_EQ(RgnData.size(), 28u);
    EXPECT_EQ(offsetof(tRgnRecord, Buffer), 32u);
    for (std::size_t i = 0; i < RgnData.size(); ++i) {
        const std::size_t nOffset = 9664 * i;
        EXPECT_EQ(reinterpret_cast<const std::byte*>(&RgnData[i]), StoreBytes() + nOffset);
        // Read as the system reads it: little-endian fields at fixed offsets.
        EXPECT_EQ(Uint32At(nOffset + 8), RgnData[i].rdh.nCount) << i;
        if (i < 27) {
            EXPECT_EQ(Uint32At(nOffset), 32u) << i;
            EXPECT_EQ(Uint32At(nOffset + 4), 1u) << i;
            EXPECT_EQ(Uint32At(nOffset + 12), 16 * RgnData[i].rdh.nCount) << i;
            // A rectangle starts with left, so top lies four bytes into the first one after the
            // header.
            EXPECT_EQ(Uint32At(nOffset + 32 + 4), static_cast<uint32_t>(RgnData[i].Buffer[0].top));
        }
    }
    const std::byte* record27 = StoreBytes() + 9664 * 27;
    EXPECT_EQ(std::vector<std::byte>(record27, record27 + 9664), std::vector<std::byte>(9664));
}

TEST_F(ShapeStore, LoadShapesWritesOnlyTheBytesInUse) {
    // Marks every byte, so that whatever LoadShapes leaves alone can be recognised afterwards.
    std::memset(RgnData.data(), 0xA5, sizeof(RgnData));
    LoadShapes();
    std::vector<std::byte> first(StoreBytes(), StoreBytes() + sizeof(RgnData));
    for (std::size_t i = 0; i < RgnData.size(); ++i) {
        // A record with 10 rectangles uses 32 + 160 = 192 bytes, and bytes 192 to 9663 must still
        // hold the mark. Record 27 must hold it throughout.
        const std::size_t nUsed = i < 27 ? 32 + 16 * RgnData[i].rdh.nCount : 0;
        for (std::size_t b = nUsed; b < 9664; ++b) {
            ASSERT_EQ(first[9664 * i + b], std::byte{0xA5}) << "record " << i << " byte " << b;
        }
    }
    LoadShapes();
    EXPECT_EQ(std::vector<std::byte>(StoreBytes(), StoreBytes() + sizeof(RgnData)), first);

    // Without this, record 27 would keep the marks and the layout test, which expects zeros there,
    // would fail if it ran later.
    std::memset(RgnData.data(), 0, sizeof(RgnData));  // as at program start, for the others
    LoadShapes();
}

TEST_F(ShapeStore, EveryShapeIsTheDerivationOfItsPicture) {
    for (int32_t i = 0; i < kShapeCount; ++i) {
        SCOPED_TRACE(i);
        const tShapeArt& art = kShapeArt[i];
        // A left-facing frame derived afresh from its mirrored text, not mirrored as
        // a block: this checks the mirror rule too.
        const tRgnRecord derived = art.bMirrored ? DeriveRgnBlock<602>(Flip(art.picture).picture())
                                                 : DeriveRgnBlock<602>(art.picture);
        const tRgnRecord& stored = RgnData[i];
        EXPECT_EQ(std::memcmp(&stored.rdh, &derived.rdh, sizeof(stored.rdh)), 0);
        EXPECT_EQ(RectsOf(stored), RectsOf(derived));
        EXPECT_TRUE(HeaderAgrees(stored));
        EXPECT_TRUE(ObeysBandRules(stored));
        // Two empty records would agree with each other, so agreement alone is not enough.
        EXPECT_GT(stored.rdh.nCount, 0u);
    }
}

TEST_F(ShapeStore, LeftFacingFramesMirrorTheRightFacingOnes) {
    for (int32_t k = 0; k < 12; ++k) {
        // Mirroring in a width of 32 turns the columns from left up to right into 32 - right up to
        // 32 - left.
        const tRgnRecord mirror = MirrorRgnBlock(RgnData[k], 32);
        EXPECT_EQ(RectsOf(RgnData[12 + k]), RectsOf(mirror)) << k;
        EXPECT_EQ(RgnData[12 + k].rdh.rcBound, mirror.rdh.rcBound) << k;
    }
}

TEST_F(ShapeStore, Frame7IsTheReferenceBlock) {
    EXPECT_EQ(RectsOf(RgnData[7]), shaping_test::kFrame7Rects);
    EXPECT_EQ(RgnData[7].rdh.rcBound, (RECT{10, 1, 28, 32}));
    // Record 19 is frame 7 facing left: 32 - 28 = 4 and 32 - 10 = 22.
    EXPECT_EQ(RgnData[19].rdh.rcBound, (RECT{4, 1, 22, 32}));
}

TEST_F(ShapeStore, WalkFramesStandOnTheBottomRowAndKeepAMargin) {
    for (int32_t i = 0; i < 24; ++i) {
        const RECT& bound = RgnData[i].rdh.rcBound;
        EXPECT_EQ(bound.bottom, 32) << i;  // feet in row 31, row 32 empty
        EXPECT_GE(bound.left, 1) << i;
        // Right is exclusive, so columns 0 and 31 stay empty. The two limits mirror into each
        // other and therefore hold for both facings.
        EXPECT_LE(bound.right, 31) << i;
        EXPECT_TRUE(bound.top == 1 || bound.top == 2) << i;
    }
}

TEST_F(ShapeStore, MessagesFitTheirRecordsAndKeepTheirSeparatingRowEmpty) {
    struct Message {
        int32_t nIndex;
        int32_t nEmptyRow;
    };
    for (const Message m : {Message{25, 19}, Message{26, 15}}) {
        SCOPED_TRACE(m.nIndex);
        const tRgnRecord& record = RgnData[m.nIndex];
        EXPECT_LE(record.rdh.nCount, 602u);
        EXPECT_EQ(record.BytesInUse(), 32 + 16 * record.rdh.nCount);
        // Ink is required on both sides of the row. An empty row above or below the whole message
        // would separate nothing.
        EXPECT_LT(record.rdh.rcBound.top, m.nEmptyRow);
        EXPECT_GT(record.rdh.rcBound.bottom, m.nEmptyRow + 1);
        for (const RECT& rc : RectsOf(record)) {
            EXPECT_FALSE(rc.top <= m.nEmptyRow && m.nEmptyRow < rc.bottom);
        }
    }
}

// Pieces that touch at no edge or corner.
int32_t CountPieces(Pixels pixels) {
    // Flood fill over the eight neighbours. The set is passed by value because it is used up: each
    // round takes one pixel and removes everything connected to it.
    int32_t nPieces = 0;
    while (!pixels.empty()) {
        ++nPieces;
        std::vector<std::pair<int32_t, int32_t>> todo = {*pixels.begin()};
        pixels.erase(pixels.begin());
        while (!todo.empty()) {
            // A copy, since pop_back destroys the element it came from.
            const auto [x, y] = todo.back();
            todo.pop_back();
            for (int32_t dy = -1; dy <= 1; ++dy) {
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    // Erasing a pixel when it is found keeps it from being queued twice. The
                    // centre, dx = dy = 0, is already gone and adds nothing.
                    if (pixels.erase({x + dx, y + dy}) > 0) {
                        todo.push_back({x + dx, y + dy});
                    }
                }
            }
        }
    }
    return nPieces;
}

TEST_F(ShapeStore, AnswerBoxIsTwoPiecesAroundTheTextBox) {
    const Pixels pixels = PixelsOf(RectsOf(RgnData[24]));
    EXPECT_EQ(CountPieces(pixels), 2);
    // The text box: 270, 180, 1215 x 195 twips, 15 twips a pixel.
    for (int32_t y = 12; y <= 24; ++y) {
        // 270 / 15 = 18 and 1215 / 15 = 81 columns, so 18 to 98; 180 / 15 = 12 and 195 / 15 = 13
        // rows, so 12 to 24.
        for (int32_t x = 18; x <= 98; ++x) {
            ASSERT_TRUE(pixels.contains({x, y})) << x << ", " << y;
        }
    }
}

}  // namespace
