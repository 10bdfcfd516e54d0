// Just after its showing, a fixed dialog moved by neither the game nor the player
// goes back to the game's place, where the screen shows it too: Wine may
// take the window manager's frame, still being built, for the dialog's place.
// A move the player makes, and a box the window manager keeps inside the work
// area, stay where they were moved, and so does one moved to the same place
// again.
#include "platform/win32/system.h"

#include "contract_fixture.h"
#include "platform/clock.h"
#include "platform/win32/native.h"

namespace {

::RECT WindowPlace(HWND window) {
    ::RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

// The client area on the screen, as the program believes it is.
contract::PixelRect BelievedClient(HWND window) {
    ::RECT client{};
    ::GetClientRect(window, &client);
    ::POINT corner{0, 0};
    ::ClientToScreen(window, &corner);
    return {corner.x, corner.y, client.right, client.bottom};
}

TEST_F(ContractTest, ADialogMovedOnItsOwnAfterItsShowingGoesBack) {
    const struct {
        const char* sCase;
        bool bPlayersMove;  // inside a move loop, as a drag of the title bar is
        bool bOffWorkArea;  // the game's place reaches out of the work area
        bool bGoesBack;
    } cases[] = {
        {"moved by the system", false, false, true},
        {"dragged by the player", true, false, false},
        {"kept inside the work area", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sCase);
        DefaultButtonDialog dialog;
        if (c.bOffWorkArea) {
            // The first showing centres the box; the second shows it where the game puts it.
            ShowAndWait(dialog.form);
            dialog.form.Hide();
            dialog.form.Move(-dialog.form.Width() / 2, dialog.form.Top());
        }
        ShowAndWait(dialog.form);
        HWND window = platform::win32::NativeWindow(dialog.form);
        const ::RECT shown = WindowPlace(window);

        // Where a racing Wine puts it: the frame's first corner.
        if (c.bPlayersMove)
            ::SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
        ::SetWindowPos(window, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (c.bPlayersMove)
            ::SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
        platform::DoEvents();  // whatever the move left to do is done

        const ::RECT now = WindowPlace(window);
        EXPECT_EQ(::EqualRect(&now, &shown) != FALSE, c.bGoesBack)
            << "now at " << now.left << "," << now.top << ", shown at " << shown.left << ","
            << shown.top;
        // The screen and the program agree on where the dialog is.
        const contract::WindowRef x = probe.WindowOf(dialog.form);
        EXPECT_TRUE(WaitFor([&] { return probe.Geometry(x) == BelievedClient(window); }))
            << "the screen shows the dialog elsewhere than the program believes";

        // No tug of war: moved there again, the dialog stays.
        if (c.bGoesBack) {
            ::SetWindowPos(window, nullptr, 40, 30, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            platform::DoEvents();
            EXPECT_EQ(WindowPlace(window).left, 40);
            EXPECT_EQ(WindowPlace(window).top, 30);
        }
    }
}

// Dragged away and shown again, the dialog stays where the player left it.
TEST_F(ContractTest, ADialogShownAgainKeepsThePlayersPlace) {
    DefaultButtonDialog dialog;
    ShowAndWait(dialog.form);
    HWND window = platform::win32::NativeWindow(dialog.form);
    ::SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
    ::SetWindowPos(window, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
    dialog.form.Hide();
    ShowAndWait(dialog.form);
    platform::DoEvents();
    EXPECT_EQ(WindowPlace(window).left, 40);
    EXPECT_EQ(WindowPlace(window).top, 30);
}

}  // namespace
