// When the game moves to a monitor of another DPI the system sends
// WM_DPICHANGED: the backend takes the new whole factor (halves up) and draws
// every form anew at it, its place, size, outline, picture, controls and text in
// device pixels, while the game's own places, in twips and game pixels, hold
// where the game put them, whatever rectangle the system suggests.
#include "platform/win32/system.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "contract_fixture.h"
#include "platform/display.h"
#include "platform/form.h"
#include "platform/region.h"
#include "platform/text_box.h"
#include "platform/win32/native.h"
#include "scaled_picture.h"

namespace {

using platform::RECT;

struct DpiStep {
    int nDpi;
    int nScale;  // the whole factor that follows
    friend std::ostream& operator<<(std::ostream& out, const DpiStep& s) {
        return out << s.nDpi << " dpi";
    }
};

// As Windows sends it: the new DPI in both halves of wParam, and the rectangle
// it suggests for the window, here somewhere the game never put it.
void SendDpiChanged(HWND window, int nDpi) {
    ::RECT suggested{7, 9, 7 + 111, 9 + 77};
    ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(nDpi, nDpi),
                   reinterpret_cast<LPARAM>(&suggested));
}

contract::PixelRect PlaceOf(const ::RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

::RECT ScreenRect(HWND window) {
    ::RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

class DpiChangeTest : public ContractTest {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        form.Move(1500, 3000, 600, 450);  // 40 x 30 of the game's pixels at (100, 200)
        form.SetPicture(ColumnsAndDots(40, 30));
        ASSERT_NE(platform::SetWindowRgn(form, UnionOf(rects), true), 0);
        box.Move(0, 180, 150, 90);  // 10 x 6 at (0, 12), beside the picture the outline shows
        box.SetFont({"Arial", 9, false, 0});
        ShowAndWait(form);
    }
    // The next case starts on the monitor of the desktop again.
    void TearDown() override { SendDpiChanged(platform::win32::NativeWindow(form), 96); }

    const std::vector<RECT> rects = {{5, 0, 20, 4}, {0, 4, 40, 10}, {10, 10, 30, 30}};
    platform::Form form;
    platform::TextBox box{form};
};

TEST_F(DpiChangeTest, EveryFormFollowsTheNewMonitorsWholeFactor) {
    ASSERT_EQ(probe.DesktopScale(), 1) << "the case starts from a 96-dpi desktop";
    const contract::WindowRef window = probe.WindowOf(form);
    HWND hwnd = platform::win32::NativeWindow(form);
    HWND edit = platform::win32::NativeControl(box);
    const std::shared_ptr<platform::Picture> picture = ColumnsAndDots(40, 30);

    for (const DpiStep step :
         {DpiStep{144, 2}, DpiStep{288, 3}, DpiStep{120, 1}, DpiStep{192, 2}}) {
        SCOPED_TRACE(step);
        SendDpiChanged(hwnd, step.nDpi);
        const int f = step.nScale;

        // The whole picture stands on the taskbar's edge, lower by the device rows
        // of the game pixel the work area ends inside (770 is no multiple of 3).
        const int32_t nRowsBelow =
            probe.WorkAreaBottom() - (platform::GetSystemMetrics(platform::SM_CYFULLSCREEN) +
                                      platform::GetSystemMetrics(platform::SM_CYCAPTION)) *
                                         f;
        const contract::PixelRect place{100 * f, 200 * f + nRowsBelow, 40 * f, 30 * f};
        EXPECT_EQ(PlaceOf(ScreenRect(hwnd)), place)
            << "the window is not at the game's place at scale " << f;
        EXPECT_TRUE(WaitFor([&] { return probe.Geometry(window) == place; }))
            << "the X window is not at the game's place at scale " << f;
        const std::vector<RECT> expected = ScaledOutline(rects, f);
        EXPECT_TRUE(WaitFor([&] { return probe.Outline(window) == expected; }))
            << "the outline did not follow to scale " << f;

        ::RECT field = ScreenRect(edit);
        ::MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&field), 2);
        EXPECT_EQ(PlaceOf(field), (contract::PixelRect{0, 12 * f, 10 * f, 6 * f}))
            << "the text box did not follow to scale " << f;
        LOGFONTW font{};
        ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(edit, WM_GETFONT, 0, 0)), sizeof font,
                     &font);
        EXPECT_EQ(font.lfHeight, -std::lround(9.0 * 96 * f / 72))
            << "the box's text is not drawn at the device's resolution";

        int nWrong = 0;
        EXPECT_TRUE(WaitFor([&] {
            const std::vector<uint32_t> shown = probe.ScreenPixels(place);
            nWrong = shown.empty() ? -1 : WrongPixels(shown, place, rects, *picture, f);
            return nWrong == 0;
        })) << nWrong
            << " device pixels differ from the picture at scale " << f;

        // The game's own units do not change with the monitor.
        EXPECT_EQ(form.Left(), 1500);
        EXPECT_EQ(form.Top(), 3000);
        EXPECT_EQ(platform::TwipsPerPixelX(), 15.0);
        EXPECT_EQ(platform::TwipsPerPixelY(), 15.0);
    }

    // A place the game gives after the change is in the new device pixels.
    form.Move(3000, 1500);
    const contract::PixelRect moved{200 * 2, 100 * 2, 40 * 2, 30 * 2};
    EXPECT_TRUE(WaitFor([&] { return probe.Geometry(window) == moved; }))
        << "a form moved at scale 2 is not at the game's place";
}

}  // namespace
