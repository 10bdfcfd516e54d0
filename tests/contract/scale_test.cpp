// At any desktop scale the game is one picture scaled by a whole factor: a form's
// place, size, outline and picture grow together, pixel for pixel, and the
// taskbar's edge stays where the desktop has it. The same cases run at 96 dpi and,
// from CTest, at Xft.dpi 192 and 144 and with QT_SCREEN_SCALE_FACTORS=2 (Qt), and
// at Wine's LogPixels 144 and 192 (Win32).
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "contract_fixture.h"
#include "platform/display.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/taskbar.h"
#include "scaled_picture.h"

namespace {

using platform::RECT;

TEST_F(ContractTest, DesktopScaleOutlinePictureAndPlaceGrowTogether) {
    const int f = probe.DesktopScale();
    ASSERT_GE(f, 1);

    const std::vector<RECT> rects = {{5, 0, 20, 4}, {0, 4, 40, 10}, {10, 10, 30, 30}};
    platform::Form form;
    form.Move(1500, 3000, 600, 450);  // 40 x 30 of the game's pixels at (100, 200)
    form.SetPicture(ColumnsAndDots(40, 30));
    ASSERT_NE(platform::SetWindowRgn(form, UnionOf(rects), true), 0);
    ShowAndWait(form);
    const contract::WindowRef window = probe.WindowOf(form);

    // The taskbar's top edge, in the game's pixels, is the desktop's at this scale,
    // less the device rows of a game pixel the work area ends inside: the whole
    // picture stands that much lower, on the taskbar's edge.
    const int32_t nBottom = platform::GetSystemMetrics(platform::SM_CYFULLSCREEN) +
                            platform::GetSystemMetrics(platform::SM_CYCAPTION);
    const int32_t nRowsBelow = probe.WorkAreaBottom() - nBottom * f;
    EXPECT_TRUE(nRowsBelow >= 0 && nRowsBelow < f)
        << "work area to " << probe.WorkAreaBottom() << ", the game's to " << nBottom;
    EXPECT_EQ(platform::TwipsPerPixelY(), 15.0);

    const contract::PixelRect place{100 * f, 200 * f + nRowsBelow, 40 * f, 30 * f};
    EXPECT_TRUE(WaitFor([&] { return probe.Geometry(window) == place; })) << "scale " << f;
    const std::vector<RECT> expected = ScaledOutline(rects, f);
    EXPECT_TRUE(WaitFor([&] { return probe.Outline(window) == expected; }))
        << "the outline is not the picture's at scale " << f;

    // Every device pixel inside the outline shows its game pixel's colour.
    const std::shared_ptr<platform::Picture> picture = ColumnsAndDots(40, 30);
    int nWrong = 0;
    const bool bHasScreen = !probe.ScreenPixels(place).empty();
    ASSERT_TRUE(!bHasScreen || WaitFor([&] {
        const std::vector<uint32_t> shown = probe.ScreenPixels(place);
        if (shown.empty())
            return false;
        nWrong = WrongPixels(shown, place, rects, *picture, f);
        return nWrong == 0;
    })) << nWrong
        << " device pixels differ from the picture at scale " << f;
}

// A window placed as the strip is, its bottom on the taskbar's top in twips, ends
// on the taskbar's edge in device pixels, also where that edge lies inside one of
// the game's pixels. Its last row is the outline, as the strip's figures' feet.
TEST_F(ContractTest, DesktopScaleTheStripStandsOnTheTaskbarsEdge) {
    const int f = probe.DesktopScale();
    const int32_t nWidth = static_cast<int32_t>(platform::ScreenWidth() / 15);
    platform::Form strip;
    strip.Move(0, platform::TaskbarTopTwips() - 495, platform::ScreenWidth(), 495);
    ASSERT_NE(platform::SetWindowRgn(strip, UnionOf({{0, 32, nWidth, 33}}), true), 0);
    ShowAndWait(strip);
    std::optional<contract::PixelRect> place;
    EXPECT_TRUE(WaitFor([&] {
        place = probe.Geometry(probe.WindowOf(strip));
        return place && place->y + place->height == probe.WorkAreaBottom();
    })) << "the strip ends at "
        << (place ? place->y + place->height : -1) << ", the taskbar's edge is at "
        << probe.WorkAreaBottom() << " (scale " << f << ")";
}

}  // namespace
