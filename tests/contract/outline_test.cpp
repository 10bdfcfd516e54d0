// A form's outline is exactly the region it was given, as the window system
// itself reports it; an empty region shows nothing, and a bad block is no region.
#include <optional>

#include "contract_fixture.h"
#include "platform/form.h"

using platform::RECT;

namespace {

// Bands that merge, touch and split: the canonical banding must survive the trip.
const std::vector<RECT> kFigure = {
    {10, 0, 30, 4},                      // head
    {0, 4, 40, 10},                      // arms, one band with the body
    {15, 10, 25, 30},                    // body
    {5, 30, 15, 40},  {25, 30, 35, 40},  // legs: two rectangles in one band
};

platform::Region RegionOf(const std::vector<RECT>& rects) {
    const std::vector<uint8_t> block = RegionBlock(rects);
    std::optional<platform::Region> region = platform::ExtCreateRegion(
        &platform::kIdentityTransform, static_cast<uint32_t>(block.size()), block.data());
    EXPECT_TRUE(region.has_value());
    return region ? std::move(*region) : platform::Region();
}

class OutlineTest : public ContractTest {
  protected:
    OutlineTest() { form.Move(1500, 1500, 50 * 15, 50 * 15); }
    platform::Form form;
};

TEST_F(OutlineTest, IsTheRegionRectForRectAndFollowsEveryNewOne) {
    platform::Region figure = RegionOf(kFigure);
    const std::vector<RECT> expected = OnScreen(figure.Rects());
    ASSERT_NE(platform::SetWindowRgn(form, std::move(figure), true), 0);
    ShowAndWait(form);
    const contract::WindowRef window = probe.WindowOf(form);
    EXPECT_TRUE(WaitFor([&] { return probe.Outline(window) == expected; }))
        << "the window's outline is not the region that was set";

    // A later region replaces the outline, also on a shown window.
    platform::Region moved = RegionOf(kFigure);
    platform::OffsetRgn(moved, 7, 3);
    platform::CombineRgn(moved, moved, platform::CreateRectRgnIndirect({0, 45, 50, 50}),
                         platform::RGN_OR);
    const std::vector<RECT> expectedMoved = OnScreen(moved.Rects());
    ASSERT_NE(platform::SetWindowRgn(form, std::move(moved), true), 0);
    EXPECT_TRUE(WaitFor([&] { return probe.Outline(window) == expectedMoved; }));
}

TEST_F(OutlineTest, AnEmptyRegionShowsNothingWhileABadBlockIsNoRegion) {
    const std::vector<uint8_t> empty = RegionBlock({});
    std::optional<platform::Region> none = platform::ExtCreateRegion(
        &platform::kIdentityTransform, static_cast<uint32_t>(empty.size()), empty.data());
    ASSERT_TRUE(none.has_value()) << "a valid block of no rectangles is a region";
    EXPECT_TRUE(none->IsEmpty());

    ASSERT_NE(platform::SetWindowRgn(form, RegionOf(kFigure), true), 0);
    ASSERT_NE(platform::SetWindowRgn(form, std::move(*none), true), 0);
    form.Show();
    const contract::WindowRef window = probe.WindowOf(form);
    // Not "no outline" (the whole window) but an outline of no pixels.
    EXPECT_TRUE(WaitFor([&] { return probe.Outline(window) == std::vector<RECT>{}; }));
}

struct BadBlock {
    const char* sWhat;
    std::function<void(std::vector<uint8_t>&)> spoil;
    int32_t nByteCountChange;
};

TEST_F(ContractTest, ABadRegionBlockFailsInsteadOfGivingAnEmptyRegion) {
    auto header = [](std::vector<uint8_t>& b) {
        return reinterpret_cast<platform::RGNDATAHEADER*>(b.data());
    };
    auto firstRect = [](std::vector<uint8_t>& b) {
        return reinterpret_cast<RECT*>(b.data() + sizeof(platform::RGNDATAHEADER));
    };
    const BadBlock cases[] = {
        {"header size", [&](auto& b) { header(b)->dwSize = 28; }, 0},
        {"type", [&](auto& b) { header(b)->iType = 2; }, 0},
        {"rectangle bytes", [&](auto& b) { header(b)->nRgnSize += 16; }, 0},
        {"count beyond the data", [&](auto& b) { header(b)->nCount += 1; }, 0},
        {"byte count", [](auto&) {}, -1},
        {"inverted rectangle", [&](auto& b) { std::swap(firstRect(b)->left, firstRect(b)->right); },
         0},
        {"empty rectangle", [&](auto& b) { firstRect(b)->bottom = firstRect(b)->top; }, 0},
    };
    for (const BadBlock& c : cases) {
        std::vector<uint8_t> block = RegionBlock(kFigure);
        c.spoil(block);
        const auto nBytes =
            static_cast<uint32_t>(static_cast<int32_t>(block.size()) + c.nByteCountChange);
        EXPECT_FALSE(platform::ExtCreateRegion(&platform::kIdentityTransform, nBytes, block.data()))
            << c.sWhat;
    }
}

}  // namespace
