// A burst's form covers the screen above the taskbar, its particles a little of
// it: the native window follows their extent from frame to frame, the outline
// within it, so the particles show on the screen where the game put them, while
// the game's form keeps its place and size. A band as small as the strip keeps
// its whole window.
#include <algorithm>
#include <optional>

#include "contract_fixture.h"
#include "platform/form.h"

namespace {

using platform::RECT;

TEST_F(ContractTest, ALargeOverlayOfOnlyItsColourCoversOnlyItsOutline) {
    // All in the game's pixels; the form's corner is the screen's.
    const struct {
        const char* sCase;
        int32_t nWidth, nHeight;
        std::initializer_list<RECT> outline;
        contract::PixelRect native;
        std::vector<RECT> shape;  // from the native window's corner
    } cases[] = {
        {"a burst's first frame",
         1280,
         770,
         {{600, 300, 603, 303}},
         {600, 300, 3, 3},
         {{0, 0, 3, 3}}},
        {"its particles flown apart",
         1280,
         770,
         {{560, 280, 562, 282}, {640, 330, 641, 331}, {700, 360, 703, 363}},
         {560, 280, 143, 83},
         {{0, 0, 2, 2}, {80, 50, 81, 51}, {140, 80, 143, 83}}},
        {"particles beyond the form's edges",
         1280,
         770,
         {{-5, 700, 10, 780}, {1270, 760, 1290, 790}},
         {0, 700, 1280, 70},
         {{0, 0, 10, 60}, {0, 60, 10, 70}, {1270, 60, 1280, 70}}},
        {"no particle left: the last place", 1280, 770, {}, {0, 700, 1280, 70}, {}},
        {"a strip", 1280, 33, {{600, 0, 620, 33}}, {0, 0, 1280, 33}, {{600, 0, 620, 33}}},
    };
    platform::Form form;
    form.SetBackColor(platform::RGB(255, 0, 0));
    const contract::WindowRef window = probe.WindowOf(form);
    for (const auto& c : cases) {
        form.Move(0, 0, c.nWidth * 15, c.nHeight * 15);
        ASSERT_NE(platform::SetWindowRgn(form, UnionOf(c.outline), true), 0) << c.sCase;
        if (!form.Visible())
            ShowAndWait(form);
        EXPECT_TRUE(WaitFor([&] {
            return probe.Geometry(window) == OnScreen(c.native) &&
                   probe.Outline(window) == OnScreen(c.shape);
        })) << c.sCase
            << ": the native window is " << probe.Geometry(window).value_or(contract::PixelRect{})
            << ", not the outline's extent";
        // Not the window manager's to frame or to focus: Wine hands it one as large
        // as the work area.
        EXPECT_EQ(probe.Taskbar(window), contract::TaskbarView::Overlay) << c.sCase;
        EXPECT_EQ(form.Left(), 0) << c.sCase;
        EXPECT_EQ(form.Top(), 0) << c.sCase;
        EXPECT_EQ(form.Width(), c.nWidth * 15) << c.sCase << ": the game's form changed size";
        EXPECT_EQ(form.Height(), c.nHeight * 15) << c.sCase;

        // Every device pixel of every particle is red where the game put it.
        for (const RECT& r : c.outline) {
            const RECT seen{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, c.nWidth),
                            std::min(r.bottom, c.nHeight)};
            const contract::PixelRect area = OnScreen(contract::PixelRect{
                seen.left, seen.top, seen.right - seen.left, seen.bottom - seen.top});
            int nWrong = -1;
            EXPECT_TRUE(WaitFor([&] {
                const std::vector<uint32_t> shown = probe.ScreenPixels(area);
                nWrong = static_cast<int>(std::count_if(shown.begin(), shown.end(),
                                                        [](uint32_t p) { return p != 0xFF0000; }));
                return !shown.empty() && nWrong == 0;
            })) << c.sCase
                << ": " << nWrong << " pixels of the particle at " << area << " are not red";
        }
    }
}

}  // namespace
