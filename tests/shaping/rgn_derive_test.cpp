// The derivation of region blocks from text pictures, the mirror rule and the checks
// of the band order, on small pictures and on walk frame 7.
#include "shaping/rgn_derive.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "shape_test_util.h"
#include "shaping/art_picture.h"

namespace {

using platform::RECT;
using shaping_test::Flip;
using shaping_test::kFrame7Picture;
using shaping_test::kFrame7Rects;
using shaping_test::RectsOf;

// Derived at compile time, as the game's own data is.
constexpr tRgnBlock<39> kFrame7Block = DeriveRgnBlock<39>(kFrame7Picture);
// The block has exactly as many slots as rectangles. If a change to the picture alters the count,
// both 39s must follow; one rectangle too many already stops the build, since the derivation
// throws.
static_assert(CountRgnRects(kFrame7Picture) == 39);
static_assert(HeaderAgrees(kFrame7Block) && ObeysBandRules(kFrame7Block));

// One picture with the rectangles it must give, in band order, and the smallest rectangle around
// them all.
struct DeriveCase {
    const char* sName;
    std::vector<std::string_view> picture;
    std::vector<RECT> rects;
    RECT bound;
};

// In the third case the last row equals the first, yet it starts a band of its own, because a row
// is compared only with the band directly above it. In the fourth, "##..#" has the runs 0 to 2 and
// 4 to 5, "##.##" has 0 to 2 and 3 to 5; one differing column parts the whole band, including the
// run that did not change. In the fifth, three inks side by side form one run, 0 to 3.
const DeriveCase kDeriveCases[] = {
    {"identical rows grow one band",
     {"....", ".##.", ".##.", ".##.", "...."},
     {{1, 1, 3, 4}},
     {1, 1, 3, 4}},
    {"an empty row parts identical rows",
     {"##", "..", "##"},
     {{0, 0, 2, 1}, {0, 2, 2, 3}},
     {0, 0, 2, 3}},
    {"only the band produced last can grow",
     {"#.#", "###", "#.#"},
     {{0, 0, 1, 1}, {2, 0, 3, 1}, {0, 1, 3, 2}, {0, 2, 1, 3}, {2, 2, 3, 3}},
     {0, 0, 3, 3}},
    {"runs that differ in one column start a band",
     {"##..#", "##..#", "##.##", "##.##"},
     {{0, 0, 2, 2}, {4, 0, 5, 2}, {0, 2, 2, 4}, {3, 2, 5, 4}},
     {0, 0, 5, 4}},
    {"every colour but white is inside, up to both edges",
     {"#rd.b", "....."},
     {{0, 0, 3, 1}, {4, 0, 5, 1}},
     {0, 0, 5, 1}},
    {"a picture without ink has no rectangles and a zero bound", {"...", "..."}, {}, {0, 0, 0, 0}},
};

TEST(DeriveRgnBlock, FollowsTheDerivationRule) {
    for (const DeriveCase& c : kDeriveCases) {
        SCOPED_TRACE(c.sName);
        // Eight slots are more than any of these pictures needs, so nCount and not the capacity
        // must tell how many are in use.
        const tRgnBlock<8> block = DeriveRgnBlock<8>(c.picture);
        EXPECT_EQ(RectsOf(block), c.rects);
        EXPECT_EQ(block.rdh.dwSize, 32u);
        EXPECT_EQ(block.rdh.iType, 1u);
        EXPECT_EQ(block.rdh.nCount, c.rects.size());
        EXPECT_EQ(block.rdh.nRgnSize, 16 * c.rects.size());
        EXPECT_EQ(block.rdh.rcBound, c.bound);
        // Counting and deriving must agree, since the count is what tells how many slots a picture
        // needs.
        EXPECT_EQ(CountRgnRects(c.picture), c.rects.size());
        EXPECT_TRUE(HeaderAgrees(block));
        EXPECT_TRUE(ObeysBandRules(block));
    }
}

TEST(DeriveRgnBlock, GivesFrame7ItsReferenceRectangles) {
    EXPECT_EQ(RectsOf(kFrame7Block), kFrame7Rects);
    // 39 rectangles of 16 bytes each; the 32 bytes of the header are not included.
    EXPECT_EQ(kFrame7Block.rdh.nRgnSize, 624u);
    EXPECT_EQ(kFrame7Block.rdh.rcBound, (RECT{10, 1, 28, 32}));
}

TEST(DeriveRgnBlock, RefusesPicturesItCannotHold) {
    const std::vector<std::string_view> kThreeRuns = {"#.#.#"};
    // Three separate runs in one row need three slots. Two are refused with an exception instead
    // of a shortened outline, and three are filled to the last.
    EXPECT_THROW(DeriveRgnBlock<2>(kThreeRuns), std::length_error);
    EXPECT_NO_THROW(DeriveRgnBlock<3>(kThreeRuns));

    const std::vector<std::vector<std::string_view>> kMalformed = {
        {"##", "###"},  // ragged rows
        {"#x"},         // a character outside the legend
        {},             // no rows at all
    };
    for (const auto& picture : kMalformed) {
        EXPECT_FALSE(IsWellFormedArt(picture));
        // Four slots would be plenty for these pictures, so the exception is about their form, and
        // its type differs from the one for too little room.
        EXPECT_THROW(DeriveRgnBlock<4>(picture), std::invalid_argument);
        EXPECT_THROW(CountRgnRects(picture), std::invalid_argument);
    }
}

// Inside and outside are the legend's, not the colours': here white is inside.
TEST(DeriveRgnBlock, TakesInsideFromTheLegendAndAddsTheSolidArea) {
    constexpr tArtInk kLegend[] = {{'W', kArtWhite, true}, {'o', platform::RGB(255, 0, 0), false}};
    const std::vector<std::string_view> kPicture = {"Wo", "oW"};
    // The solid area reaches beyond the 2 x 2 picture, to 4 x 3. Row 0 has the W at 0 and the area
    // from 2 to 4; in row 1 the W at 1 joins the area into one run, 1 to 4; row 2 lies below the
    // picture and is solid from 0 to 4.
    const tOutlineArt art{kPicture, kLegend, {.nRight = 4, .nBottom = 3}};
    const tRgnBlock<8> block = DeriveRgnBlock<8>(art);
    EXPECT_EQ(RectsOf(block),
              (std::vector<RECT>{{0, 0, 1, 1}, {2, 0, 4, 1}, {1, 1, 4, 2}, {0, 2, 4, 3}}));
    EXPECT_EQ(block.rdh.rcBound, (RECT{0, 0, 4, 3}));
    EXPECT_EQ(CountRgnRects(art), 4u);

    // The picture takes its colours from the same legend but nothing from the solid area: it keeps
    // its own four pixels, row by row.
    const std::shared_ptr<platform::Picture> picture = PictureOfArt(kPicture, kLegend);
    EXPECT_EQ(picture->pixels, (std::vector<platform::Color>{kArtWhite, platform::RGB(255, 0, 0),
                                                             platform::RGB(255, 0, 0), kArtWhite}));
    // A character of another legend is an error for the picture and the outline alike.
    const std::vector<std::string_view> kForeign = {"W#"};
    EXPECT_THROW(PictureOfArt(kForeign, kLegend), std::invalid_argument);
    EXPECT_THROW(DeriveRgnBlock<8>(tOutlineArt{kForeign, kLegend}), std::invalid_argument);
}

TEST(MirrorRgnBlock, EqualsTheDerivationOfTheMirroredPicture) {
    std::vector<std::vector<std::string_view>> pictures;
    for (const DeriveCase& c : kDeriveCases) {
        pictures.push_back(c.picture);
    }
    pictures.emplace_back(kFrame7Picture.begin(), kFrame7Picture.end());
    for (const auto& picture : pictures) {
        const int32_t nWidth = static_cast<int32_t>(picture[0].size());
        // Frame 7 needs 39 of the 40 slots. Mirroring turns left into width minus right, which
        // reverses the order within a band, so the rectangles must be put back in rising order to
        // match.
        const tRgnBlock<40> mirror = MirrorRgnBlock(DeriveRgnBlock<40>(picture), nWidth);
        // The flipped text belongs to a temporary that lives to the end of this statement, long
        // enough for the derivation to read it.
        const tRgnBlock<40> derived = DeriveRgnBlock<40>(Flip(picture).picture());
        EXPECT_EQ(RectsOf(mirror), RectsOf(derived)) << picture[0];
        EXPECT_EQ(mirror.rdh.rcBound, derived.rdh.rcBound) << picture[0];
        EXPECT_TRUE(HeaderAgrees(mirror));
        EXPECT_TRUE(ObeysBandRules(mirror));
    }
}

TEST(MirrorRgnBlock, TurnsFrame7IntoFrame19) {
    const tRgnBlock<39> mirror = MirrorRgnBlock(kFrame7Block, 32);
    EXPECT_EQ(mirror.rdh.nCount, 39u);
    // The bound of frame 7 is 10 to 28, so mirrored in 32 columns it runs from 32 - 28 = 4 to 32 -
    // 10 = 22. Top and bottom stay.
    EXPECT_EQ(mirror.rdh.rcBound, (RECT{4, 1, 22, 32}));
    const std::vector<RECT> kFirstBands = {{11, 1, 15, 2}, {10, 2, 16, 3}, {10, 3, 12, 4},
                                           {13, 3, 17, 4}, {10, 4, 12, 5}, {14, 4, 17, 5}};
    EXPECT_EQ(std::vector<RECT>(mirror.Buffer, mirror.Buffer + kFirstBands.size()), kFirstBands);
}

// A small well-formed block, then one break of each rule.
tRgnBlock<4> BlockOf(std::vector<RECT> rects) {
    tRgnBlock<4> block{};
    // Nothing checks the count against the four slots, so callers may pass at most four
    // rectangles. The bound stays zero, which is enough for the band rules but not for
    // HeaderAgrees.
    for (std::size_t k = 0; k < rects.size(); ++k) {
        block.Buffer[k] = rects[k];
    }
    block.rdh = {32,
                 1,
                 static_cast<uint32_t>(rects.size()),
                 static_cast<uint32_t>(16 * rects.size()),
                 {0, 0, 0, 0}};
    return block;
}

TEST(ObeysBandRules, RejectsEachBreakOfTheBandOrder) {
    // Near misses that are allowed: a gap of one column within a band, touching bands with
    // different x-ranges, and equal x-ranges in bands that do not touch.
    EXPECT_TRUE(ObeysBandRules(BlockOf({{0, 0, 2, 1}, {3, 0, 4, 1}, {0, 1, 4, 3}, {0, 5, 4, 6}})));
    EXPECT_TRUE(ObeysBandRules(BlockOf({})));

    struct Broken {
        const char* sRule;
        std::vector<RECT> rects;
    };
    // Each list breaks the order in the way its name says. Touching counts as a break because such
    // rectangles should have been one, and a region must have a single way of being written.
    const Broken kBroken[] = {
        {"bands out of order", {{0, 2, 1, 3}, {0, 0, 1, 1}}},
        {"lefts out of order within a band", {{3, 0, 4, 1}, {0, 0, 2, 1}}},
        {"one top, two bottoms", {{0, 0, 1, 1}, {2, 0, 3, 2}}},
        {"bands overlap", {{0, 0, 1, 2}, {2, 1, 3, 3}}},
        {"rectangles overlap within a band", {{0, 0, 3, 1}, {2, 0, 4, 1}}},
        {"rectangles touch within a band", {{0, 0, 2, 1}, {2, 0, 4, 1}}},
        {"touching bands with the same x-ranges", {{0, 0, 2, 1}, {0, 1, 2, 2}}},
        {"an empty rectangle", {{0, 0, 0, 1}}},
        {"an inverted rectangle", {{0, 1, 2, 0}}},
    };
    for (const Broken& b : kBroken) {
        EXPECT_FALSE(ObeysBandRules(BlockOf(b.rects))) << b.sRule;
    }
    tRgnBlock<4> overfull = BlockOf({});
    // The block has four slots, so the count has to be refused before a fifth rectangle is looked
    // for.
    overfull.rdh.nCount = 5;
    EXPECT_FALSE(ObeysBandRules(overfull)) << "more rectangles than slots";
}

TEST(HeaderAgrees, RejectsAHeaderThatMisdescribesItsRectangles) {
    // Gives {2, 0, 3, 1} and {0, 1, 2, 2} with the bound {0, 0, 3, 2}, so two of the four slots
    // are in use.
    const tRgnBlock<4> good = DeriveRgnBlock<4>(std::vector<std::string_view>{"..#", "##."});
    ASSERT_TRUE(HeaderAgrees(good));

    // Changes a copy, so each check below starts again from the good block.
    auto broken = [&](auto change) {
        tRgnBlock<4> block = good;
        change(block);
        return HeaderAgrees(block);
    };
    EXPECT_FALSE(broken([](auto& b) { b.rdh.dwSize = 0; }));
    EXPECT_FALSE(broken([](auto& b) { b.rdh.iType = 2; }));
    EXPECT_FALSE(broken([](auto& b) { b.rdh.nRgnSize += 16; }));
    // The true right edge is 3; a bound that is merely too wide is refused as well.
    EXPECT_FALSE(broken([](auto& b) { b.rdh.rcBound.right = 4; }));
    EXPECT_FALSE(broken([](auto& b) { b.rdh.nCount = 5; }));
    // Slots 2 and 3 are spare, and a rectangle left in one of them is refused although nCount does
    // not reach it.
    EXPECT_FALSE(broken([](auto& b) { b.Buffer[3] = {0, 5, 1, 6}; }));  // a slot past nCount
}

}  // namespace
