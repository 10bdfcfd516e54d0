// SizeToShape, MakeShapeRgn, ShapeWindow and SetShapePicture on the headless window
// system, with the failures that end the program, and the pictures they draw.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "platform/color.h"
#include "platform/form.h"
#include "platform/headless/test_view.h"
#include "platform/picture.h"
#include "platform/region.h"
#include "shape_test_util.h"
#include "shaping/picture_holder.h"
#include "shaping/shape_data.h"
#include "shaping/shaping_ops.h"

namespace {

namespace headless = platform::headless;
using platform::RECT;
using shaping_test::Pixels;
using shaping_test::PixelsOf;
using shaping_test::RectsOf;

// Runs the shaping operations against a form on the headless backend and reads the results back
// through Inspect, MessageBoxes and LiveRegionCount. Each test starts from a reset window system
// and a loaded store, and ends with the picture holder unloaded. The end of the program arrives
// here as a ProcessEnded exception, so a failure path can be followed to its message and exit
// code. Counting live regions before and after shows who owns a region: the caller, the window
// after success, or nobody after a failure. The last tests compare the pictures pixel by pixel
// with the stored shapes.
constexpr const char* kReadingFailed = "It failed in reading of region data.";
constexpr const char* kSurgeryFailed = "It failed in plastic surgery of a window.";

class Shaping : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Reset();
        LoadShapes();
    }
    // Leaves no holder behind for the next test. The form, a member of the fixture, is destroyed
    // only after this.
    void TearDown() override { UnloadPictureHolder(); }

    platform::Form form;
};

TEST_F(Shaping, SizeToShapeGivesTheSizeOfTheShapesPicture) {
    struct Case {
        int32_t nIndex;
        int32_t nHeight;
        int32_t nWidth;
    };
    // Height comes before width here, while Move takes width first. 495 x 480 twips is 33 x 32
    // pixels at 15 twips each. The last three indices have no shape and must leave the form as it
    // was.
    const Case kCases[] = {
        {0, 495, 480},   {11, 495, 480},  {12, 495, 480},   {23, 495, 480},   {24, 705, 1650},
        {25, 645, 3675}, {26, 645, 3675}, {27, 2220, 1110}, {-1, 2220, 1110}, {100, 2220, 1110},
    };
    for (const Case& c : kCases) {
        // Restores a size that no shape has, so an untouched form can be told from a resized one.
        form.Move(0, 0, 1110, 2220);
        SizeToShape(c.nIndex, form);
        EXPECT_EQ(form.Height(), c.nHeight) << c.nIndex;
        EXPECT_EQ(form.Width(), c.nWidth) << c.nIndex;
    }
}

TEST_F(Shaping, MakeShapeRgnHandsOverTheStoredBlockUnchanged) {
    const int64_t nLiveBefore = platform::LiveRegionCount();
    for (int32_t i = 0; i < kShapeCount; ++i) {
        const platform::Region region = MakeShapeRgn(i);
        // The band order of the store is the region engine's own canonical order.
        EXPECT_EQ(region.Rects(), RectsOf(RgnData[i])) << i;
        // The region lives for one pass of the loop. A count that grew from pass to pass would
        // mean that the previous one was not released.
        EXPECT_EQ(platform::LiveRegionCount(), nLiveBefore + 1);
    }
    EXPECT_EQ(platform::LiveRegionCount(), nLiveBefore);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(Shaping, UnreadableRecordTellsTheUserAndEndsTheProgram) {
    const int64_t nLiveBefore = platform::LiveRegionCount();
    try {
        MakeShapeRgn(27);
        // Reached only if the call comes back, which it must not do after ending the program.
        FAIL() << "MakeShapeRgn(27) returned";
    } catch (const headless::ProcessEnded& ended) {
        EXPECT_EQ(ended.code, 1);
    }
    try {
        ShapeWindow(27, form);
        FAIL() << "ShapeWindow(27) returned";
    } catch (const headless::ProcessEnded& ended) {
        EXPECT_EQ(ended.code, 1);
    }
    // Both calls stop at reading: ShapeWindow reports the same failure once and never gets as far
    // as the window, so its own message does not appear.
    EXPECT_EQ(headless::MessageBoxes(), (std::vector<std::string>{kReadingFailed, kReadingFailed}));
    EXPECT_FALSE(headless::Inspect(form).outline.has_value());
    EXPECT_EQ(platform::LiveRegionCount(), nLiveBefore);
}

// The last record ends the store, so a read past it leaves the store (and the
// sanitizers see it).
TEST_F(Shaping, RecordClaimingMoreThanItHoldsIsRefusedUnread) {
    // Kept for the end of the test, because the other tests need record 27 empty.
    const tRgnRecord saved = RgnData[27];
    // One rectangle more than fits, and a count whose byte size, 16 * 0x0C000000 = 0xC0000000,
    // still fits in 32 unsigned bits but would be negative as a signed number.
    for (const uint32_t nCount : {uint32_t{kRgnDataCapacity + 1}, uint32_t{0x0C000000}}) {
        // The rest of the header agrees with the false count and the rectangles are valid, which
        // leaves the count as the one reason to refuse.
        RgnData[27].rdh = {32, platform::RDH_RECTANGLES, nCount, 16 * nCount, {0, 0, 1, 1}};
        for (platform::RECT& r : RgnData[27].Buffer) r = {0, 0, 1, 1};
        // Clears the message of the previous pass, so that exactly one is expected below.
        headless::Reset();
        try {
            MakeShapeRgn(27);
            // Not FAIL, which would return from the test and skip the restoring of record 27.
            ADD_FAILURE() << "a record claiming " << nCount << " rectangles was read";
        } catch (const headless::ProcessEnded& ended) {
            EXPECT_EQ(ended.code, 1);
        }
        EXPECT_EQ(headless::MessageBoxes(), std::vector<std::string>{kReadingFailed}) << nCount;
    }
    RgnData[27] = saved;
}

TEST_F(Shaping, RefusedOutlineTellsTheUserAndEndsTheProgram) {
    const int64_t nLiveBefore = platform::LiveRegionCount();
    // Shape 24 is readable, so the call gets past reading and fails at the window.
    headless::FailNextSetWindowRgn();
    try {
        ShapeWindow(24, form);
        FAIL() << "ShapeWindow returned after SetWindowRgn failed";
    } catch (const headless::ProcessEnded& ended) {
        EXPECT_EQ(ended.code, 1);
    }
    EXPECT_EQ(headless::MessageBoxes(), std::vector<std::string>{kSurgeryFailed});
    EXPECT_FALSE(headless::Inspect(form).outline.has_value());
    // The window did not take the region over, so it has to be released before the program ends.
    EXPECT_EQ(platform::LiveRegionCount(), nLiveBefore);
}

TEST_F(Shaping, ShapeWindowAgainReplacesTheOutline) {
    const int64_t nLiveBefore = platform::LiveRegionCount();
    ShapeWindow(25, form);
    EXPECT_EQ(headless::Inspect(form).outline, RectsOf(RgnData[25]));
    ShapeWindow(26, form);
    const headless::FormState state = headless::Inspect(form);
    EXPECT_EQ(state.outline, RectsOf(RgnData[26]));
    // Both outlines were set, yet one region is left: the first was released when the second
    // replaced it.
    EXPECT_EQ(state.nOutlineCount, 2);
    EXPECT_EQ(platform::LiveRegionCount(), nLiveBefore + 1);  // the window's one
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(Shaping, IndexOutsideTheStoreIsAProgrammingError) {
    // Record 27 exists, so for these two calls it is a reading failure with a message and not an
    // exception. Pictures end at 26, which makes 27 out of range for SetShapePicture below.
    for (int32_t nIndex : {-1, 28}) {
        EXPECT_THROW(MakeShapeRgn(nIndex), std::out_of_range) << nIndex;
        EXPECT_THROW(ShapeWindow(nIndex, form), std::out_of_range) << nIndex;
    }
    for (int32_t nIndex : {-1, 27}) {
        EXPECT_THROW(SetShapePicture(nIndex, form), std::out_of_range) << nIndex;
    }
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(Shaping, SetShapePictureLoadsTheHiddenHolderAtFirstUse) {
    UnloadPictureHolder();
    ASSERT_FALSE(IsPictureHolderLoaded());
    SetShapePicture(24, form);
    ASSERT_TRUE(IsPictureHolderLoaded());
    EXPECT_FALSE(headless::Inspect(PictureHolder()).bVisible);
    // Compares addresses: the form shows the holder's own picture, not an equal copy.
    EXPECT_EQ(headless::Inspect(form).picture, PictureHolder().pPicture(24).get());

    UnloadPictureHolder();  // as the end of the game does; a later use loads it again
    SetShapePicture(25, form);
    EXPECT_TRUE(IsPictureHolderLoaded());
    EXPECT_EQ(headless::Inspect(form).picture, PictureHolder().pPicture(25).get());
}

// Collects positions in the same form as PixelsOf, so that a picture and a region can be compared
// directly.
Pixels NonWhitePixels(const platform::Picture& picture) {
    Pixels pixels;
    for (int32_t y = 0; y < picture.nHeight; ++y) {
        for (int32_t x = 0; x < picture.nWidth; ++x) {
            if (picture.At(x, y) != platform::RGB(255, 255, 255)) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

std::set<platform::Color> InkOf(const platform::Picture& picture) {
    std::set<platform::Color> ink(picture.pixels.begin(), picture.pixels.end());
    ink.erase(platform::RGB(255, 255, 255));
    return ink;
}

TEST_F(Shaping, EveryPictureIsItsShapeInItsColours) {
    const platform::Color kBlack = platform::RGB(0, 0, 0);
    const platform::Color kRed = platform::RGB(255, 0, 0);
    const platform::Color kDarkRed = platform::RGB(128, 0, 0);
    const platform::Color kBlue = platform::RGB(0, 0, 255);
    for (int32_t i = 0; i < kShapeCount; ++i) {
        SCOPED_TRACE(i);
        const platform::Picture& picture = *PictureHolder().pPicture(i);
        // The picture has the size of its window at 15 twips a pixel.
        form.Move(0, 0, 0, 0);
        // The form was just set to zero size, so the size checked below can only come from this
        // call.
        SizeToShape(i, form);
        EXPECT_EQ(picture.nWidth * 15, form.Width());
        EXPECT_EQ(picture.nHeight * 15, form.Height());
        EXPECT_EQ(picture.pixels.size(), static_cast<size_t>(picture.nWidth * picture.nHeight));
        EXPECT_FALSE(picture.bHasTransparentColor);

        // Equality works both ways: no ink outside the outline, where it would be cut off, and no
        // white pixel inside it.
        EXPECT_EQ(NonWhitePixels(picture), PixelsOf(RectsOf(RgnData[i])));

        // The sets must match exactly, so a missing colour fails as much as a stray one. Index 26
        // takes the last branch.
        const std::set<platform::Color> kInk = i < 24    ? std::set{kBlack}
                                               : i == 24 ? std::set{kRed, kDarkRed}
                                               : i == 25 ? std::set{kRed}
                                                         : std::set{kBlue};
        EXPECT_EQ(InkOf(picture), kInk);
    }
}

TEST_F(Shaping, IconIsDrawnOnATransparentWhite) {
    // The reference outlives the returned pointer, which relies on the icon being kept between
    // calls; the address check at the end confirms that a second call gives the same object.
    const platform::Picture& icon = *IconPicture();
    EXPECT_EQ(icon.nWidth, 32);
    EXPECT_EQ(icon.nHeight, 32);
    EXPECT_TRUE(icon.bHasTransparentColor);
    EXPECT_EQ(icon.nTransparentColor, platform::RGB(255, 255, 255));
    EXPECT_FALSE(InkOf(icon).empty());
    EXPECT_EQ(IconPicture().get(), &icon);  // drawn once
}

}  // namespace
