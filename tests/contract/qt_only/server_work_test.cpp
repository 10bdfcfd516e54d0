// What the X server is asked to do for a form's window, as the server itself
// reports it: an outline cut to the window and sent once, a window that shows
// only its colour painted by the server with no Expose events, and one native
// window serving burst after burst.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "contract_fixture.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/qt_test_view.h"
#include "platform/x11/reply.h"
#include "x_probe.h"

namespace {

using platform::RECT;

// A round trip on the game's own connection: the server has carried out every
// request the game sent before it.
void GameRoundTrip() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    xcb_reply::Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

std::vector<xprobe::Rect> Pixels(std::initializer_list<xprobe::Rect> rects) {
    return rects;
}

// One pixel of the window's own contents (not the screen's, which a compositor
// shows later), without the alpha byte a window of 32 bits has.
std::optional<uint32_t> WindowPixel(uint32_t window, int16_t x, int16_t y) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(c, &xcb_disconnect);
    const auto image = xcb_reply::Own(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u), nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return std::nullopt;
    uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
    return pixel & 0xFFFFFFu;
}

class ServerWork : public ::testing::Test {
  protected:
    void SetUp() override {
        probe.SetUpDesktop();
        ASSERT_TRUE(x.Connected());
    }

    // 40 x 30 pixels at (100, 200).
    void Place(platform::Form& form) { form.Move(1500, 3000, 600, 450); }

    // Shows the form as a green overlay with a 10 x 10 outline at its corner. A
    // window manager's frame would take the outline over and expose the window
    // itself, later: only an overlay shows what the server was asked to paint.
    uint32_t ShowGreenOverlay(platform::Form& form) {
        Place(form);
        const uint32_t window = platform::qt::NativeWindowId(form);
        x.MakeOverlay(window);
        form.SetBackColor(platform::RGB(0, 160, 0));
        EXPECT_NE(platform::SetWindowRgn(form, UnionOf({{0, 0, 10, 10}}), true), 0);
        form.Show();
        EXPECT_TRUE(ShownOnScreen(form));
        return window;
    }

    bool ShownOnScreen(const platform::Form& form) {
        const uint32_t window = platform::qt::NativeWindowId(form);
        return probe.WaitFor([&] { return x.Viewable(window); });
    }

    contract::Probe& probe = contract::TheProbe();
    xprobe::XProbe x;
};

TEST_F(ServerWork, AnOutlineIsCutToTheWindowAndNotSentAgainUnchanged) {
    platform::Form form;
    Place(form);
    const uint32_t window = platform::qt::NativeWindowId(form);
    // A figure rising out of the bottom edge, one past the right edge, one beyond.
    auto Outline = [] { return UnionOf({{5, 20, 15, 40}, {35, -4, 50, 6}, {60, 0, 70, 10}}); };
    ASSERT_NE(platform::SetWindowRgn(form, Outline(), true), 0);
    form.Show();
    ASSERT_TRUE(ShownOnScreen(form));
    const std::optional<xprobe::Shape> shape = x.BoundingShape(window);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->rects, Pixels({{35, 0, 5, 6}, {5, 20, 10, 10}}))
        << "the server holds rectangles outside the window";

    x.CountShapeChanges(window);
    for (int i = 0; i < 3; ++i) ASSERT_NE(platform::SetWindowRgn(form, Outline(), true), 0);
    platform::DoEvents();
    GameRoundTrip();
    EXPECT_EQ(x.ShapeChanges(window), 0) << "an unchanged outline was sent again";

    ASSERT_NE(platform::SetWindowRgn(form, UnionOf({{0, 0, 4, 4}, {10, 0, 14, 4}}), true), 0);
    platform::DoEvents();
    GameRoundTrip();
    EXPECT_EQ(x.ShapeChanges(window), 1) << "one request for one new outline";
}

TEST_F(ServerWork, AWindowOfOnlyItsColourIsPaintedByTheServerWithoutExposeEvents) {
    platform::Form form;
    const uint32_t window = ShowGreenOverlay(form);
    EXPECT_EQ(x.AllEventMasks(window) & XCB_EVENT_MASK_EXPOSURE, 0u)
        << "someone asks for Expose events on a window that nobody but the server paints";

    // What a new outline uncovers shows the colour, not what lies beneath.
    ASSERT_NE(platform::SetWindowRgn(form, UnionOf({{0, 0, 10, 10}, {20, 15, 30, 25}}), true), 0);
    EXPECT_TRUE(probe.WaitFor([&] { return x.ScreenPixel(100 + 25, 200 + 20) == 0x00A000u; }))
        << "the uncovered pixels were not painted" << std::hex
        << x.ScreenPixel(125, 220).value_or(7) << " " << x.ScreenPixel(115, 220).value_or(7);

    GameRoundTrip();
    // A new colour fills what shows.
    form.SetBackColor(platform::RGB(0, 0, 200));
    EXPECT_TRUE(probe.WaitFor([&] {
        return x.ScreenPixel(100 + 5, 200 + 5) == 0x0000C8u &&
               x.ScreenPixel(100 + 25, 200 + 20) == 0x0000C8u;
    })) << "the new colour did not reach the screen"
        << std::hex << ": the screen shows " << x.ScreenPixel(105, 205).value_or(7) << " and "
        << x.ScreenPixel(125, 220).value_or(7) << ", the window holds "
        << WindowPixel(window, 5, 5).value_or(7) << " and "
        << WindowPixel(window, 25, 20).value_or(7);

    // The native window may serve another form after this one.
    form.Hide();
    x.MakeOverlay(window, false);
}

// Paints the window's pixels in `pixel` from a connection of the test's own, then
// asks the server to repaint them from the window's background: with a colour
// they take it again, with none they stay as painted.
void PaintOverThenClear(uint32_t window, uint32_t pixel) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(c, &xcb_disconnect);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND, &pixel);
    const xcb_rectangle_t all{0, 0, 0x7FFF, 0x7FFF};
    xcb_poly_fill_rectangle(c, window, gc, 1, &all);
    xcb_clear_area(c, 0, window, 0, 0, 0, 0);
    xcb_free_gc(c, gc);
    xcb_reply::Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// A window that shows only its colour and gets a new outline every frame (the
// strip, a burst) is filled after each outline and keeps no background the server
// would repaint from in between; once a yield finds its outline at rest, the
// server repaints it from its colour again, also while the game sleeps.
TEST_F(ServerWork, AnOutlineThatChangesEveryFrameIsFilledAndRestsWithItsColour) {
    platform::Form form;
    const uint32_t window = ShowGreenOverlay(form);
    platform::DoEvents();
    constexpr uint32_t kGreen = 0x00A000u, kProbeBlue = 0x0000FFu;
    const auto At = [&](int16_t nX, int16_t nY) { return WindowPixel(window, nX, nY); };

    for (int nFrame = 1; nFrame <= 3; ++nFrame) {
        SCOPED_TRACE(nFrame);
        ASSERT_NE(
            platform::SetWindowRgn(
                form, UnionOf({{0, 0, 10, 10}, {10 * nFrame, 15, 10 * nFrame + 10, 25}}), true),
            0);
        platform::DoEvents();
        GameRoundTrip();
        EXPECT_EQ(At(static_cast<int16_t>(10 * nFrame + 5), 20), kGreen)
            << "what the outline uncovered is not painted";
        PaintOverThenClear(window, kProbeBlue);
        EXPECT_EQ(At(5, 5), kProbeBlue) << "the server repainted from a background between frames";
    }

    platform::DoEvents();  // the outline rests
    GameRoundTrip();
    EXPECT_EQ(At(5, 5), kGreen) << "the window was not painted when its outline came to rest";
    PaintOverThenClear(window, kProbeBlue);
    EXPECT_EQ(At(5, 5), kGreen) << "at rest the server does not repaint the window from its colour";
    EXPECT_EQ(At(35, 20), kGreen);

    // While a menu is open no frame passes: when it closes, what it covered is
    // repainted at once.
    ASSERT_NE(platform::SetWindowRgn(form, UnionOf({{0, 0, 10, 10}}), true), 0);
    platform::qt::RestAllOutlines();
    PaintOverThenClear(window, kProbeBlue);
    EXPECT_EQ(At(5, 5), kGreen) << "the background stays away after a menu";

    form.Hide();
    x.MakeOverlay(window, false);
}

// The strip is hidden for one frame at a right answer. Unmapped and mapped
// again, it would stay away from a compositor's screen for several frames:
// under a compositor it stays mapped and shows nothing, and takes the outline of
// the next frame when it is shown again. Without one it is unmapped.
TEST_F(ServerWork, AnOverlayOfOnlyItsColourHidesByShowingNothing) {
    platform::Form form;
    const uint32_t window = ShowGreenOverlay(form);
    constexpr uint32_t kGreen = 0x00A000u;
    ASSERT_TRUE(probe.WaitFor([&] { return x.ScreenPixel(105, 205) == kGreen; }));

    form.Hide();
    EXPECT_FALSE(form.Visible());
    ASSERT_NE(platform::SetWindowRgn(form, UnionOf({{20, 10, 30, 20}}), true), 0);
    platform::DoEvents();
    GameRoundTrip();
    if (platform::qt::CompositorShowsEmptyOutlines()) {
        EXPECT_TRUE(x.Viewable(window)) << "the hidden overlay was unmapped";
        const std::optional<xprobe::Shape> shape = x.BoundingShape(window);
        ASSERT_TRUE(shape);
        for (const xprobe::Rect& r : shape->rects)
            EXPECT_TRUE(r.x + r.width <= 0 || r.y + r.height <= 0)
                << "the hidden overlay shows pixels at " << r.x << ", " << r.y;
    } else {
        EXPECT_FALSE(x.Viewable(window));
    }
    // A compositor shows the change when it next paints the screen.
    EXPECT_TRUE(probe.WaitFor([&] { return x.ScreenPixel(105, 205) != kGreen; }))
        << "the hidden overlay still shows";
    EXPECT_NE(x.ScreenPixel(125, 215), kGreen) << "an outline set while hidden shows";

    form.Show();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(probe.WaitFor([&] {
        return x.ScreenPixel(125, 215) == kGreen && x.ScreenPixel(105, 205) != kGreen;
    })) << "shown again, the overlay does not show the outline set while it was hidden";
    EXPECT_EQ(x.BoundingShape(window)->rects, Pixels({{20, 10, 10, 10}}));

    // A window with a picture is unmapped: it has no outline to empty of its
    // picture's pixels in one request.
    auto picture = std::make_shared<platform::Picture>();
    picture->nWidth = picture->nHeight = 1;
    picture->pixels.assign(1, platform::RGB(200, 0, 0));
    form.SetPicture(picture);
    form.Hide();
    EXPECT_TRUE(probe.WaitFor([&] { return !x.Viewable(window); }))
        << "a hidden window with a picture stays mapped";
    x.MakeOverlay(window, false);
}

TEST_F(ServerWork, AWindowWithAPictureButNoControlsIsPaintedByTheServerToo) {
    platform::Form form;
    Place(form);
    const uint32_t window = platform::qt::NativeWindowId(form);
    x.MakeOverlay(window);
    auto picture = std::make_shared<platform::Picture>();
    picture->nWidth = 4;
    picture->nHeight = 2;
    picture->pixels.assign(8, platform::RGB(200, 0, 0));
    form.SetBackColor(platform::RGB(0, 0, 200));
    form.SetPicture(picture);
    ASSERT_NE(platform::SetWindowRgn(form, UnionOf({{0, 0, 10, 10}}), true), 0);
    form.Show();
    ASSERT_TRUE(ShownOnScreen(form));
    EXPECT_EQ(x.AllEventMasks(window) & XCB_EVENT_MASK_EXPOSURE, 0u);
    // The picture at the top-left, the back colour elsewhere, also in what a new
    // outline uncovers.
    ASSERT_NE(platform::SetWindowRgn(form, UnionOf({{0, 0, 10, 10}, {20, 15, 30, 25}}), true), 0);
    EXPECT_TRUE(probe.WaitFor([&] {
        return x.ScreenPixel(100 + 1, 200 + 1) == 0xC80000u &&
               x.ScreenPixel(100 + 5, 200 + 5) == 0x0000C8u &&
               x.ScreenPixel(100 + 25, 200 + 20) == 0x0000C8u;
    })) << "the server does not show the form's picture and colour";

    form.Hide();
    x.MakeOverlay(window, false);
}

// A label on an overlay is drawn into the image the server paints the window
// from: no window of Qt's shows it. A new caption reaches the screen at the
// next yield.
TEST_F(ServerWork, AnOverlaysLabelIsPaintedByTheServerWithTheRest) {
    platform::Form form;
    form.Move(1500, 3000, 1500, 450);  // 100 x 30 pixels at (100, 200)
    const uint32_t window = platform::qt::NativeWindowId(form);
    platform::Label label{form};
    label.Move(0, 0, 1500, 450);
    form.SetBackColor(platform::RGB(255, 255, 255));
    label.SetCaption("|||");
    form.Show();
    ASSERT_TRUE(ShownOnScreen(form));
    // Black text on white, read from the window itself (a compositor shows it
    // later): the caption's ink is somewhere among the white.
    auto Ink = [&] {
        const std::vector<uint32_t> pixels = x.WindowImage(window, {0, 0, 100, 30});
        return std::count_if(pixels.begin(), pixels.end(),
                             [](uint32_t p) { return (p & 0xFFFFFFu) != 0xFFFFFFu; });
    };
    EXPECT_TRUE(probe.WaitFor([&] { return Ink() > 0 && Ink() < 100 * 30 / 2; }))
        << "the label does not show";
    const auto nShort = Ink();
    label.SetCaption("||||||||||||");
    EXPECT_TRUE(probe.WaitFor([&] { return Ink() > nShort; }))
        << "the longer caption did not reach the screen";
    EXPECT_EQ(x.AllEventMasks(window) & XCB_EVENT_MASK_EXPOSURE, 0u);
    form.Hide();
}

// Under a compositor an overlay has a visual with alpha, so that a compositor
// which shadows every window of the screen's own visual as a whole rectangle
// leaves it alone, and every pixel it shows is opaque, so it looks the same.
// Without one it has the screen's own visual, which costs the X server less.
// Read from the window itself: what the server holds, whatever is shown.
TEST_F(ServerWork, AnOverlayHasAlphaUnderACompositorAndIsOpaque) {
    struct Case {
        const char* what;
        bool bPicture;
    };
    for (const Case& c :
         {Case{"a window of only its colour", false}, Case{"a window with a picture", true}}) {
        SCOPED_TRACE(c.what);
        platform::Form form;
        Place(form);
        const uint32_t window = platform::qt::NativeWindowId(form);
        form.SetBackColor(platform::RGB(0, 0, 200));
        if (c.bPicture) {
            auto picture = std::make_shared<platform::Picture>();
            picture->nWidth = 4;
            picture->nHeight = 2;
            picture->pixels.assign(8, platform::RGB(200, 0, 0));
            form.SetPicture(picture);
        }
        ASSERT_NE(platform::SetWindowRgn(form, UnionOf({{0, 0, 10, 10}, {20, 15, 30, 25}}), true),
                  0);
        form.Show();
        ASSERT_TRUE(ShownOnScreen(form));
        const bool bAlpha = x.CompositorRunning();
        EXPECT_EQ(x.Depth(window), std::optional<uint8_t>(bAlpha ? 32 : 24));
        const uint32_t nCompared = bAlpha ? 0xFFFFFFFFu : 0xFFFFFFu;  // no alpha byte at 24
        // Inside the outline: the picture at the top-left, the colour elsewhere.
        auto Expected = [&](int nX, int nY) -> std::optional<uint32_t> {
            const bool bInside = (nX < 10 && nY < 10) || (nX >= 20 && nY >= 15);
            if (!bInside)
                return std::nullopt;
            return c.bPicture && nX < 4 && nY < 2 ? 0xFFC80000u : 0xFF0000C8u;
        };
        std::string sFirstWrong;
        EXPECT_TRUE(probe.WaitFor([&] {
            const std::vector<uint32_t> pixels = x.WindowImage(window, {0, 0, 30, 25});
            if (pixels.size() != 30u * 25u)
                return false;
            for (int nY = 0; nY < 25; ++nY)
                for (int nX = 0; nX < 30; ++nX) {
                    const uint32_t pixel = pixels[static_cast<size_t>(nY * 30 + nX)];
                    if (const std::optional<uint32_t> want = Expected(nX, nY);
                        want && (pixel & nCompared) != (*want & nCompared)) {
                        char sText[64];
                        std::snprintf(sText, sizeof sText, "%d,%d holds %08x, not %08x", nX, nY,
                                      pixel, *want);
                        sFirstWrong = sText;
                        return false;
                    }
                }
            return true;
        })) << sFirstWrong;
        form.Hide();
    }
}

TEST_F(ServerWork, ABurstsWindowServesTheNextBurstAsGoodAsNew) {
    uint32_t nFirst = 0;
    {
        auto burst = std::make_unique<platform::Form>();
        burst->SetCaption("Form2");
        x.MakeOverlay(platform::qt::NativeWindowId(*burst));  // as the game's overlays are
        Place(*burst);
        burst->SetBackColor(platform::RGB(255, 0, 0));
        ASSERT_NE(platform::SetWindowRgn(*burst, UnionOf({{0, 0, 3, 3}}), true), 0);
        burst->Show();
        ASSERT_TRUE(ShownOnScreen(*burst));
        nFirst = platform::qt::NativeWindowId(*burst);
    }
    platform::DoEvents();
    EXPECT_TRUE(probe.WaitFor([&] { return !x.Viewable(nFirst); }))
        << "an unloaded burst stays on the screen";

    platform::Form next;
    EXPECT_EQ(platform::qt::NativeWindowId(next), nFirst) << "a new X window for the next burst";
    EXPECT_FALSE(next.Visible());
    platform::DoEvents();
    GameRoundTrip();
    const std::optional<xprobe::Shape> shape = x.BoundingShape(nFirst);
    ASSERT_TRUE(shape);
    EXPECT_FALSE(shape->bShaped) << "the next burst starts with the last one's outline";

    Place(next);
    ASSERT_NE(platform::SetWindowRgn(next, UnionOf({{10, 10, 12, 12}}), true), 0);
    next.Show();
    ASSERT_TRUE(ShownOnScreen(next));
    EXPECT_EQ(x.BoundingShape(nFirst)->rects, Pixels({{10, 10, 2, 2}}));
    next.Hide();
    x.MakeOverlay(nFirst, false);
}

// A burst's window covers the screen above the taskbar, its particles a little
// of it. Under a compositor, which redraws a reshaped window whole, the native
// window follows their extent from frame to frame, and the outline within it;
// without one it stays where the game placed it, as moving it would cost a
// configure a frame for nothing. Either way the particles are where the game
// put them. A band as small as the strip keeps its whole window.
TEST_F(ServerWork, ALargeOverlayOfOnlyItsColourFollowsItsOutlineOnlyUnderACompositor) {
    const struct {
        const char* sCase;
        int32_t nWidth, nHeight;  // pixels, at the stage's corner
        std::initializer_list<RECT> outline;
        xprobe::Rect native;                          // under a compositor
        std::vector<xprobe::Rect> shape, wholeShape;  // with and without one
    } cases[] = {
        {"a burst's first frame",
         1280,
         770,
         {{600, 300, 603, 303}},
         {600, 300, 3, 3},
         Pixels({{0, 0, 3, 3}}),
         Pixels({{600, 300, 3, 3}})},
        {"its particles flown apart",
         1280,
         770,
         {{560, 280, 562, 282}, {640, 330, 641, 331}, {700, 360, 703, 363}},
         {560, 280, 143, 83},
         Pixels({{0, 0, 2, 2}, {80, 50, 1, 1}, {140, 80, 3, 3}}),
         Pixels({{560, 280, 2, 2}, {640, 330, 1, 1}, {700, 360, 3, 3}})},
        {"particles beyond the window's edges",
         1280,
         770,
         {{-5, 700, 10, 780}, {1270, 760, 1290, 790}},
         {0, 700, 1280, 70},
         Pixels({{0, 0, 10, 60}, {0, 60, 10, 10}, {1270, 60, 10, 10}}),
         Pixels({{0, 700, 10, 60}, {0, 760, 10, 10}, {1270, 760, 10, 10}})},
        {"a strip",
         1280,
         33,
         {{600, 0, 620, 33}},
         {0, 0, 1280, 33},
         Pixels({{600, 0, 20, 33}}),
         Pixels({{600, 0, 20, 33}})},
    };
    const bool bComposited = platform::qt::CompositorRunning();
    platform::Form form;
    x.MakeOverlay(platform::qt::NativeWindowId(form));
    form.SetBackColor(platform::RGB(255, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sCase << (bComposited ? ", composited" : ""));
        form.Move(0, 0, c.nWidth * 15, c.nHeight * 15);
        ASSERT_NE(platform::SetWindowRgn(form, UnionOf(c.outline), true), 0);
        form.Show();
        ASSERT_TRUE(ShownOnScreen(form));
        const uint32_t window = platform::qt::NativeWindowId(form);
        const xprobe::Rect native =
            bComposited ? c.native : xprobe::Rect{0, 0, c.nWidth, c.nHeight};
        EXPECT_TRUE(probe.WaitFor([&] {
            const std::optional<xprobe::Rect> at = x.RootGeometry(window);
            return at && *at == native;
        })) << "the native window is not where it belongs";
        const std::optional<xprobe::Shape> shape = x.BoundingShape(window);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->rects, bComposited ? c.shape : c.wholeShape);
        EXPECT_EQ(form.Left(), 0);
        EXPECT_EQ(form.Width(), c.nWidth * 15) << "the game's window changed size";
        EXPECT_EQ(form.Height(), c.nHeight * 15);
    }
    form.Hide();
    x.MakeOverlay(platform::qt::NativeWindowId(form), false);
}

}  // namespace
