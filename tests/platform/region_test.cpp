// Regions: reading region data, canonical banding, union, offset, ownership.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/form.h"
#include "platform/headless/test_view.h"
#include "platform/region.h"

namespace platform {
namespace {

using Rects = std::vector<RECT>;

// A well-formed RGNDATA block for these rectangles; tests then spoil one field.
struct Block {
    RGNDATAHEADER header;
    Rects rects;
    // Kept apart from Bytes(), which sizes its buffer by rects alone, so a test can claim a byte
    // count that the data does not bear out.
    uint32_t nBytes;

    // Members are initialised in declaration order: header reads r before rects moves from it, and
    // nBytes counts rects afterwards. Reordering the fields would count a vector that is
    // moved-from or not yet built. Two rectangles give nCount 2, nRgnSize 32 and nBytes 64.
    explicit Block(Rects r)
        : header{32,
                 RDH_RECTANGLES,
                 static_cast<uint32_t>(r.size()),
                 static_cast<uint32_t>(16 * r.size()),
                 {0, 0, 0, 0}},
          rects(std::move(r)),
          nBytes(static_cast<uint32_t>(32 + 16 * rects.size())) {}

    // Lays the header and the rectangles end to end. A spoiled header is copied as it stands and
    // does not change the length of the buffer.
    std::vector<unsigned char> Bytes() const {
        std::vector<unsigned char> bytes(32 + 16 * rects.size());
        std::memcpy(bytes.data(), &header, 32);
        // data() of an empty vector may be null, and memcpy does not allow a null pointer even for
        // zero bytes.
        if (!rects.empty())
            std::memcpy(bytes.data() + 32, rects.data(), 16 * rects.size());
        return bytes;
    }
    // Passes nBytes rather than bytes.size(), so that a spoiled count reaches the call. The buffer
    // lives just until the return. An explicit nullptr goes through as no transform, while leaving
    // the argument out means the identity.
    std::optional<Region> Create(const XFORM* transform = &kIdentityTransform) const {
        std::vector<unsigned char> bytes = Bytes();
        return ExtCreateRegion(transform, nBytes, bytes.data());
    }
};

TEST(ExtCreateRegion, ReadsAWellFormedBlockIntoCanonicalBands) {
    // Out of order and overlapping: the region lists them banded, top to bottom.
    std::optional<Region> region = Block({{2, 4, 6, 6}, {0, 0, 4, 4}}).Create();
    ASSERT_TRUE(region.has_value());
    // The bands meet at y 4, but their x-ranges 0 to 4 and 2 to 6 differ, so they stay two
    // rectangles.
    EXPECT_EQ(region->Rects(), (Rects{{0, 0, 4, 4}, {2, 4, 6, 6}}));
    EXPECT_EQ(region->Bounds(), (RECT{0, 0, 6, 6}));
    EXPECT_TRUE(region->Contains(5, 5));
    // (5, 1) lies inside Bounds() but in neither rectangle, so a test against the bounding box
    // alone would fail here.
    EXPECT_FALSE(region->Contains(5, 1));
    EXPECT_FALSE(region->Contains(6, 5));  // right and bottom edges are outside
}

TEST(ExtCreateRegion, NoTransformMeansTheIdentity) {
    EXPECT_TRUE(Block({{0, 0, 1, 1}}).Create(nullptr).has_value());
}

TEST(ExtCreateRegion, ABlockOfNoRectanglesIsAnEmptyRegionNotAFailure) {
    // The header stands alone: nCount 0, nRgnSize 0 and nBytes 32 agree with each other. Callers
    // must therefore tell a missing region from one that is present but empty.
    std::optional<Region> region = Block({}).Create();
    ASSERT_TRUE(region.has_value());
    EXPECT_TRUE(region->IsEmpty());
    EXPECT_TRUE(region->Rects().empty());
}

TEST(ExtCreateRegion, RejectsEveryMalformedBlock) {
    struct Case {
        const char* name;
        std::function<void(Block&)> spoil;
    };
    // Each case spoils one thing in a valid block with nCount 2, nRgnSize 32 and nBytes 64, so a
    // refusal can be traced to that one thing.
    const Case cases[] = {
        {"header size 0", [](Block& b) { b.header.dwSize = 0; }},
        {"header size 48", [](Block& b) { b.header.dwSize = 48; }},
        {"type not rectangles", [](Block& b) { b.header.iType = 2; }},
        {"rect bytes too few", [](Block& b) { b.header.nRgnSize -= 16; }},
        {"rect bytes too many", [](Block& b) { b.header.nRgnSize += 16; }},
        {"count beyond the rects", [](Block& b) { b.header.nCount += 1; }},
        {"byte count one short", [](Block& b) { b.nBytes -= 1; }},
        {"byte count one over", [](Block& b) { b.nBytes += 1; }},
        {"byte count below a header", [](Block& b) { b.nBytes = 16; }},
        {"empty rectangle",
         [](Block& b) {
             b.rects[1] = {3, 3, 3, 5};
         }},
        {"inverted rectangle",
         [](Block& b) {
             b.rects[0] = {0, 4, 4, 0};
         }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one case's damage does not carry over into the next.
        Block block({{0, 0, 4, 4}, {5, 0, 8, 4}});
        c.spoil(block);
        EXPECT_FALSE(block.Create().has_value()) << c.name;
        const std::vector<unsigned char> bytes = block.Bytes();
        // The reader has to refuse the block too, not just the function that makes a region of it.
        EXPECT_FALSE(ReadRegionBlock(block.nBytes, bytes.data()).has_value()) << c.name;
    }
}

// The reader hands on the rectangles as written, from bytes at any alignment;
// the same rule holds in constant expressions, where the shape data is checked.
TEST(ReadRegionBlock, GivesTheRectanglesAsWrittenFromUnalignedBytes) {
    // The right-hand rectangle comes first on purpose: the reader must keep this order, whereas
    // ExtCreateRegion sorts into bands.
    const Block block({{5, 0, 8, 4}, {0, 0, 4, 4}});
    const std::vector<unsigned char> bytes = block.Bytes();
    // The spare byte lets the block start at offset 1, an address unfit for 32-bit fields. A
    // reader that cast the pointer to a header would break the alignment rules.
    std::vector<unsigned char> shifted(bytes.size() + 1);
    std::memcpy(shifted.data() + 1, bytes.data(), bytes.size());
    EXPECT_EQ(ReadRegionBlock(block.nBytes, shifted.data() + 1), block.rects);

    constexpr RGNDATAHEADER kOne{32, RDH_RECTANGLES, 1, 16, {0, 0, 2, 2}};
    constexpr RECT kRect{0, 0, 2, 2};
    // One rectangle needs 32 + 16 = 48 bytes. A claim of 64 has room for a second one, and an
    // empty span contradicts nCount 1. A wrong answer stops the build instead of failing a test
    // run.
    static_assert(RegionBlockIsValid(kOne, std::span(&kRect, 1), 48));
    static_assert(!RegionBlockIsValid(kOne, std::span(&kRect, 1), 64));
    static_assert(!RegionBlockIsValid(kOne, {}, 48));
}

TEST(ExtCreateRegion, RejectsAnyTransformButTheIdentityAndMissingData) {
    XFORM shifted = kIdentityTransform;
    shifted.eDx = 1;
    XFORM scaled = kIdentityTransform;
    scaled.eM22 = 2;
    const Block block({{0, 0, 1, 1}});
    EXPECT_FALSE(block.Create(&shifted).has_value());
    EXPECT_FALSE(block.Create(&scaled).has_value());
    // 48 is the right size for one rectangle, so the null pointer is the sole reason to refuse.
    EXPECT_FALSE(ExtCreateRegion(&kIdentityTransform, 48, nullptr).has_value());
}

TEST(CombineRgn, UnionIsCanonicalAndReportsItsComplexity) {
    struct Case {
        const char* name;
        RECT a, b;
        Rects expected;
        int32_t nResult;
    };
    // In the overlap case the edges at y 2 and 4 cut the union into bands: x 0 to 4 on top, 0 to 6
    // where both squares lie, 2 to 6 below. Two rectangles in one band already count as complex,
    // since simple means a single rectangle.
    const Case cases[] = {
        {"side by side merge", {0, 0, 2, 2}, {2, 0, 4, 2}, {{0, 0, 4, 2}}, SIMPLEREGION},
        {"stacked merge", {0, 0, 3, 1}, {0, 1, 3, 2}, {{0, 0, 3, 2}}, SIMPLEREGION},
        {"overlap makes three bands",
         {0, 0, 4, 4},
         {2, 2, 6, 6},
         {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}},
         COMPLEXREGION},
        {"apart in one band",
         {0, 0, 1, 1},
         {3, 0, 4, 1},
         {{0, 0, 1, 1}, {3, 0, 4, 1}},
         COMPLEXREGION},
        {"both empty", {0, 0, 0, 0}, {5, 5, 5, 5}, {}, NULLREGION},
    };
    for (const Case& c : cases) {
        Region target;
        EXPECT_EQ(
            CombineRgn(target, CreateRectRgnIndirect(c.a), CreateRectRgnIndirect(c.b), RGN_OR),
            c.nResult)
            << c.name;
        EXPECT_EQ(target.Rects(), c.expected) << c.name;
    }
}

TEST(CombineRgn, TheTargetMayBeEitherSource) {
    Region a = CreateRectRgnIndirect({0, 0, 2, 2});
    const Region b = CreateRectRgnIndirect({2, 0, 4, 2});
    // The target is also a source, so the union must be complete before the target's old
    // rectangles are given up.
    CombineRgn(a, a, b, RGN_OR);
    EXPECT_EQ(a.Rects(), (Rects{{0, 0, 4, 2}}));

    Region c = CreateRectRgnIndirect({0, 5, 1, 6});
    CombineRgn(c, a, c, RGN_OR);
    EXPECT_EQ(c.Rects(), (Rects{{0, 0, 4, 2}, {0, 5, 1, 6}}));

    // Target and both sources are one object here, and a union with itself must change nothing.
    CombineRgn(c, c, c, RGN_OR);
    EXPECT_EQ(c.Rects(), (Rects{{0, 0, 4, 2}, {0, 5, 1, 6}}));
}

TEST(CreateRectRgnIndirect, ReadsAnInvertedRectangleWithItsCornersSwapped) {
    // Both axes are swapped, 4 with 1 and 3 with 0. Region data is stricter: ExtCreateRegion
    // refuses an inverted rectangle.
    EXPECT_EQ(CreateRectRgnIndirect({4, 3, 1, 0}).Rects(), (Rects{{1, 0, 4, 3}}));
    EXPECT_TRUE(CreateRectRgnIndirect({2, 0, 2, 9}).IsEmpty());
}

TEST(OffsetRgn, MovesEveryRectangleByWholePixels) {
    // The two rectangles share row 1, so the region holds four: x 0 to 2 in row 0, x 0 to 2 and 4
    // to 5 in row 1, x 4 to 5 in row 2. Moving by (-3, 10) turns the first, {0, 0, 2, 1}, into
    // {-3, 10, -1, 11}.
    Region region = *Block({{0, 0, 2, 2}, {4, 1, 5, 3}}).Create();
    EXPECT_EQ(OffsetRgn(region, -3, 10), COMPLEXREGION);
    EXPECT_EQ(region.Rects(),
              (Rects{{-3, 10, -1, 11}, {-3, 11, -1, 12}, {1, 11, 2, 12}, {1, 12, 2, 13}}));
    Region empty;
    EXPECT_EQ(OffsetRgn(empty, 5, 5), NULLREGION);
}

TEST(LiveRegionCount, CountsOwnersAndReturnsToItsBaseline) {
    // Measured rather than taken as zero, so regions alive elsewhere do not disturb the test.
    const int64_t nBaseline = LiveRegionCount();
    {
        Region a = CreateRectRgnIndirect({0, 0, 1, 1});
        Region b;
        // The empty region b counts as well: the count is of owned regions, not of regions with an
        // area.
        EXPECT_EQ(LiveRegionCount(), nBaseline + 2);

        Region moved = std::move(a);  // a now owns none
        EXPECT_EQ(LiveRegionCount(), nBaseline + 2);
        EXPECT_TRUE(a.IsEmpty());

        b = std::move(moved);  // b's own region is freed
        EXPECT_EQ(LiveRegionCount(), nBaseline + 1);
        EXPECT_EQ(b.Rects(), (Rects{{0, 0, 1, 1}}));

        // A refused block must leave no region behind in the count.
        EXPECT_FALSE(Block({{1, 1, 0, 0}}).Create().has_value());
        EXPECT_EQ(LiveRegionCount(), nBaseline + 1);
    }
    EXPECT_EQ(LiveRegionCount(), nBaseline);
}

TEST(SetWindowRgn, TheWindowOwnsItsOutlineAndAFailureFreesTheRegion) {
    headless::Reset();
    const int64_t nBaseline = LiveRegionCount();
    {
        Form form;
        // Makes the next SetWindowRgn call fail; the calls in the loop below succeed again.
        headless::FailNextSetWindowRgn();
        EXPECT_EQ(SetWindowRgn(form, CreateRectRgnIndirect({0, 0, 3, 3}), true), 0);
        // The region was handed over with the call, so it must be freed although the window did
        // not take it.
        EXPECT_EQ(LiveRegionCount(), nBaseline);
        EXPECT_FALSE(headless::Inspect(form).outline.has_value());
        EXPECT_EQ(headless::Inspect(form).nOutlineCount, 0);

        for (int32_t nSize : {3, 5}) {  // the second frees the first
            EXPECT_NE(SetWindowRgn(form, CreateRectRgnIndirect({0, 0, nSize, 1}), true), 0);
            EXPECT_EQ(LiveRegionCount(), nBaseline + 1);
            EXPECT_EQ(headless::Inspect(form).outline, (Rects{{0, 0, nSize, 1}}));
        }
        // Counts the outlines that were set: the failed call added nothing, the two later ones
        // added one each.
        EXPECT_EQ(headless::Inspect(form).nOutlineCount, 2);
    }
    EXPECT_EQ(LiveRegionCount(), nBaseline);  // the window freed its outline
}

}  // namespace
}  // namespace platform
