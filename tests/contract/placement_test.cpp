// The screen, the work area, and where a form's twips put its window.
#include "contract_fixture.h"
#include "platform/display.h"
#include "platform/form.h"

namespace {

// Checks the conversion from twips to pixels at 15 twips each, first for the screen and its
// taskbar, then for placed and centred forms, and last for text widths. Positions are read back
// both from the form, in whole twips, and from the window through the probe, in pixels.
TEST_F(ContractTest, ScreenAndWorkAreaAreThoseOfTheDesktop) {
    EXPECT_EQ(platform::TwipsPerPixelX(), 15.0);
    EXPECT_EQ(platform::TwipsPerPixelY(), 15.0);
    EXPECT_EQ(platform::ScreenWidth(), 1280 * 15.0);
    EXPECT_EQ(platform::ScreenHeight(), 800 * 15.0);
    ASSERT_EQ(probe.WorkAreaBottom(), OnScreen(770))
        << "the desktop's taskbar is not 30 of the game's pixels high";
    // SM_CYFULLSCREEN leaves out the caption of a maximised window, so the caption height is added
    // back to reach the bottom of the work area: 800 - 30 = 770.
    const int32_t nBottom = platform::GetSystemMetrics(platform::SM_CYFULLSCREEN) +
                            platform::GetSystemMetrics(platform::SM_CYCAPTION);
    EXPECT_EQ(nBottom, 770);
    EXPECT_GT(platform::GetSystemMetrics(platform::SM_CYCAPTION), 0);
    EXPECT_EQ(nBottom * platform::TwipsPerPixelY(), 11550.0) << "the taskbar's top in twips";
}

struct Placement {
    double nLeft, nTop, nWidth, nHeight;  // twips as the game gives them
    int32_t nLeftTwips;                   // what Left() keeps
    contract::PixelRect pixels;           // where the window is, in the game's pixels
};

TEST_F(ContractTest, AFormSitsAtTheNearestPixelsOfItsWholeTwips) {
    // Rounding happens twice, to whole twips and then to pixels. 1537.5 becomes 1538, and 1538 /
    // 15 = 102.53 gives pixel 103; dividing 1537.5 directly would give 102.5, a tie that goes to
    // 102.
    const Placement cases[] = {
        {1500, 3000, 4500, 1500, 1500, {100, 200, 300, 100}},
        {1507, 3008, 4507, 1508, 1507, {100, 201, 300, 101}},    // 100.47, 200.53 px
        {1522.5, 3000, 4500, 1500, 1522, {101, 200, 300, 100}},  // ties to even: 1522, not 1523
        {1537.5, 3000, 4500, 1500, 1538, {103, 200, 300, 100}},
    };
    platform::Form form;
    for (const Placement& c : cases) {
        form.Move(c.nLeft, c.nTop, c.nWidth, c.nHeight);
        EXPECT_EQ(form.Left(), c.nLeftTwips) << c.nLeft;
        ShowAndWait(form);
        const contract::WindowRef window = probe.WindowOf(form);
        // Waits because the window may reach its place after it is shown; a missing geometry
        // compares unequal, so the wait goes on.
        EXPECT_TRUE(WaitFor([&] { return probe.Geometry(window) == OnScreen(c.pixels); }))
            << "twips " << c.nLeft << ", " << c.nTop << ": window at " << probe.Geometry(window)->x
            << ", " << probe.Geometry(window)->y << " size " << probe.Geometry(window)->width
            << " x " << probe.Geometry(window)->height;
        form.Hide();
    }
}

TEST_F(ContractTest, AFixedDialogOpensCentredOnTheScreen) {
    platform::Form dialog(platform::FormStyle::FixedDialog);
    dialog.SetCaption("バージョン情報");
    // The position given here is overridden by the centring; only the size counts, 3945 / 15 = 263
    // by 1125 / 15 = 75 pixels.
    dialog.Move(0, 0, 3945, 1125);
    ShowAndWait(dialog);
    EXPECT_EQ(dialog.Left(), 7628);  // (19200 - 3945) / 2 = 7627.5, to even
    EXPECT_EQ(dialog.Top(), 5438);   // (12000 - 1125) / 2
    const contract::WindowRef window = probe.WindowOf(dialog);
    EXPECT_TRUE(WaitFor([&] {
        // Derived from the rounded twips: 7628 / 15 = 508.53 gives 509, and 5438 / 15 = 362.53
        // gives 363.
        return probe.Geometry(window) == OnScreen(contract::PixelRect{509, 363, 263, 75});
    })) << "the dialog is "
        << probe.Geometry(window).value_or(contract::PixelRect{});
    EXPECT_EQ(dialog.Caption(), "バージョン情報");
}

// The answer box and the balloon measure their words in this font: a kanji is
// one em wide.
TEST_F(ContractTest, TextWidthOfKanjiIsOneEmEachInTheGameFont) {
    platform::Form form;
    for (double nPoints : {9.0, 12.0}) {
        form.SetFont({.sName = "ＭＳ Ｐゴシック", .nSize = nPoints});
        // A point is 20 twips, so two kanji at 12 points take 2 * 12 * 20 = 480 twips, and at 9
        // points 360.
        EXPECT_DOUBLE_EQ(form.TextWidth("注意"), 2 * nPoints * 20) << nPoints << " pt";
        EXPECT_DOUBLE_EQ(form.TextWidth(""), 0.0);
    }
}

}  // namespace
