// The balloon's shape store, byte for byte, against the catalogue of its outlines.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "balloon/balloon.h"
#include "balloon/pop_pictures.h"
#include "platform/region.h"
#include "shaping/shape_test_util.h"  // prints rectangles

namespace {

using platform::RECT;

struct tExpectedShape {
    RECT bound;
    std::vector<RECT> rects;
};

// The four end-piece outlines as the game has always stored them; block 4 is empty.
const std::array<tExpectedShape, 4> kCatalogue{{
    {{0, 0, 121, 270},
     {{8, 0, 121, 1},
      {7, 1, 121, 2},
      {5, 2, 121, 3},
      {3, 3, 121, 5},
      {2, 5, 121, 6},
      {1, 6, 121, 11},
      {2, 11, 121, 14},
      {1, 14, 121, 16},
      {0, 16, 5, 17},
      {8, 16, 121, 17},
      {0, 17, 3, 18},
      {8, 17, 121, 18},
      {0, 18, 121, 270}}},
    {{0, 0, 106, 270},
     {{7, 0, 106, 1},   {0, 1, 1, 2},     {7, 1, 106, 2},   {0, 2, 3, 3},     {7, 2, 106, 3},
      {0, 3, 5, 5},     {7, 3, 106, 5},   {0, 5, 6, 6},     {7, 5, 106, 6},   {0, 6, 106, 11},
      {0, 11, 6, 12},   {7, 11, 106, 12}, {0, 12, 5, 14},   {7, 12, 106, 14}, {0, 14, 3, 15},
      {7, 14, 106, 15}, {0, 15, 1, 16},   {7, 15, 106, 16}, {7, 16, 106, 18}, {0, 18, 106, 270}}},
    {{0, 0, 106, 270},
     {{7, 0, 106, 1},
      {6, 1, 106, 2},
      {4, 2, 106, 3},
      {2, 3, 106, 5},
      {1, 5, 106, 6},
      {0, 6, 106, 11},
      {1, 11, 106, 12},
      {2, 12, 106, 14},
      {4, 14, 106, 15},
      {6, 15, 106, 16},
      {7, 16, 106, 18},
      {0, 18, 106, 270}}},
    {{0, 0, 121, 270},
     {{8, 0, 121, 1},
      {0, 1, 1, 2},
      {8, 1, 121, 2},
      {0, 2, 3, 3},
      {8, 2, 121, 3},
      {0, 3, 5, 5},
      {8, 3, 121, 5},
      {0, 5, 6, 6},
      {8, 5, 121, 6},
      {0, 6, 7, 11},
      {8, 6, 121, 11},
      {0, 11, 6, 14},
      {8, 11, 121, 14},
      {0, 14, 7, 16},
      {8, 14, 121, 16},
      {3, 16, 121, 17},
      {5, 17, 121, 18},
      {0, 18, 121, 270}}},
}};

void Put32(std::vector<uint8_t>& bytes, size_t nAt, int64_t nValue) {
    for (size_t i = 0; i < 4; ++i) {
        bytes[nAt + i] = static_cast<uint8_t>((static_cast<uint64_t>(nValue) >> (8 * i)) & 0xFF);
    }
}
void PutRect(std::vector<uint8_t>& bytes, size_t nAt, const RECT& rect) {
    Put32(bytes, nAt, rect.left);
    Put32(bytes, nAt + 4, rect.top);
    Put32(bytes, nAt + 8, rect.right);
    Put32(bytes, nAt + 12, rect.bottom);
}

// The store as the system's RGNDATA bytes: block k at 432 x k, a 32-byte header
// (dwSize, iType, nCount, nRgnSize, rcBound), then 25 rectangle slots.
std::vector<uint8_t> ExpectedStoreBytes() {
    std::vector<uint8_t> bytes(2160, 0);
    for (size_t k = 0; k < kCatalogue.size(); ++k) {
        const size_t nBlock = 432 * k;
        const tExpectedShape& shape = kCatalogue[k];
        Put32(bytes, nBlock, 32);
        Put32(bytes, nBlock + 4, 1);
        Put32(bytes, nBlock + 8, static_cast<int64_t>(shape.rects.size()));
        Put32(bytes, nBlock + 12, static_cast<int64_t>(16 * shape.rects.size()));
        PutRect(bytes, nBlock + 16, shape.bound);
        for (size_t i = 0; i < shape.rects.size(); ++i) {
            PutRect(bytes, nBlock + 32 + 16 * i, shape.rects[i]);
        }
    }
    return bytes;
}

TEST(PopRgnData, HoldsTheCatalogueByteForByteWithBlockFourAllZero) {
    LoadPopShapes();
    const std::vector<uint8_t> expected = ExpectedStoreBytes();
    ASSERT_EQ(sizeof(PopRgnData), expected.size());
    // Block by block first, so that a difference says where it is.
    for (size_t k = 0; k < kCatalogue.size(); ++k) {
        const tPopBlock& block = PopRgnData[k];
        EXPECT_EQ(block.rdh.nCount, kCatalogue[k].rects.size()) << "block " << k;
        EXPECT_EQ(block.rdh.rcBound, kCatalogue[k].bound) << "block " << k;
        const std::vector<RECT> rects(block.Buffer, block.Buffer + block.rdh.nCount);
        EXPECT_EQ(rects, kCatalogue[k].rects) << "block " << k;
    }
    EXPECT_EQ(std::memcmp(PopRgnData.data(), expected.data(), expected.size()), 0);
}

// The pictures' own symmetries: 3 mirrors 0, 2 mirrors 1, and each piece's open
// side carries the centre piece's top and bottom line.
TEST(PopPictures, MirrorEachOtherAndOpenWhereTheCentrePieceMeetsThem) {
    for (auto [nPiece, nMirror] : {std::pair{0, 3}, std::pair{1, 2}}) {
        const auto& picture = *PopPicture(nPiece);
        const auto& mirror = *PopPicture(nMirror);
        ASSERT_EQ(picture.nWidth, mirror.nWidth);
        ASSERT_EQ(picture.nHeight, 18);
        for (int32_t y = 0; y < 18; ++y) {
            for (int32_t x = 0; x < picture.nWidth; ++x) {
                EXPECT_EQ(picture.At(x, y), mirror.At(picture.nWidth - 1 - x, y))
                    << nPiece << " and " << nMirror << " at (" << x << ", " << y << ")";
            }
        }
    }
    constexpr auto kWhite = platform::RGB(255, 255, 255);
    constexpr auto kBlack = platform::RGB(0, 0, 0);
    constexpr auto kRed = platform::RGB(255, 0, 0);
    // The open side: the right column of the left pieces, the left column of the right.
    for (auto [nPiece, nColumn] : {std::pair{0, 7}, std::pair{1, 0}, std::pair{2, 6}}) {
        const auto& picture = *PopPicture(nPiece);
        for (int32_t y = 0; y < 18; ++y) {
            const auto nExpected = (y == 1 || y == 15) ? kBlack : (y > 1 && y < 15) ? kWhite : kRed;
            EXPECT_EQ(picture.At(nColumn, y), nExpected) << "piece " << nPiece << " row " << y;
        }
    }
}

// What a piece's window shows is exactly the pixels of its picture that are not red.
TEST(PopPictures, TheOutlineKeepsEveryPixelButTheRedOnes) {
    LoadPopShapes();
    for (int32_t nPiece = 0; nPiece < 4; ++nPiece) {
        const auto& picture = *PopPicture(nPiece);
        const tPopBlock& block = PopRgnData[static_cast<size_t>(nPiece)];
        std::optional<platform::Region> region =
            platform::ExtCreateRegion(nullptr, block.BytesInUse(), &block);
        ASSERT_TRUE(region.has_value());
        for (int32_t y = 0; y < picture.nHeight; ++y) {
            for (int32_t x = 0; x < picture.nWidth; ++x) {
                EXPECT_EQ(region->Contains(x, y), picture.At(x, y) != platform::RGB(255, 0, 0))
                    << "piece " << nPiece << " at (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
