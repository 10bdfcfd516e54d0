// How each kind of form meets the window manager: overlays are placed, stacked
// and raised by the program and never take the keyboard; forms with a text box
// or a button are managed, and take the keyboard only as a foreground program may.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "contract_fixture.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/qt_test_view.h"
#include "platform/region.h"
#include "platform/text_box.h"
#include "x_probe.h"

namespace {

class WindowModel : public ContractTest {
  protected:
    // The player's own program, with the keyboard: mapped, managed, activated
    // (asked again now and then, as a loaded window manager may drop a request).
    uint32_t ActiveEditor() {
        const uint32_t editor = x.MapForeignWindow(100, 100, 400, 300);
        EXPECT_TRUE(WaitFor([&] { return x.TopLevelOf(editor) != editor; })) << "never managed";
        int nTries = 0;
        EXPECT_TRUE(WaitFor([&] {
            if (nTries++ % 100 == 0)
                x.Activate(editor);
            return x.InputFocus() == editor;
        })) << "the editor never got the keyboard";
        return editor;
    }
    xprobe::XProbe x;
};

TEST_F(WindowModel, EachKindOfFormTellsTheWindowManagerWhatItIs) {
    platform::Form overlay;
    platform::Form box;
    platform::TextBox text{box};
    platform::Form dialog(platform::FormStyle::FixedDialog);
    platform::CommandButton ok{dialog};
    const struct {
        const char* sKind;
        platform::Form& form;
        bool bOverrideRedirect, bInputHint;
        std::vector<std::string> types;
    } kinds[] = {
        {"overlay", overlay, true, false, {"_NET_WM_WINDOW_TYPE_DND"}},
        {"answer box",
         box,
         false,
         true,
         {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_NORMAL"}},
        {"dialog", dialog, false, true, {"_NET_WM_WINDOW_TYPE_NORMAL"}},
    };
    for (const auto& kind : kinds) {
        kind.form.Move(1500, 1500, 1500, 1500);
        ShowAndWait(kind.form);
        const auto hints = x.HintsOf(platform::qt::NativeWindowId(kind.form));
        ASSERT_TRUE(hints) << kind.sKind;
        EXPECT_EQ(hints->bOverrideRedirect, kind.bOverrideRedirect) << kind.sKind;
        EXPECT_EQ(hints->bInputHint, kind.bInputHint) << kind.sKind;
        EXPECT_EQ(hints->bTakeFocus, kind.bInputHint) << kind.sKind << ": WM_TAKE_FOCUS";
        EXPECT_EQ(hints->transientFor, 0u) << kind.sKind << " is transient for a window";
        EXPECT_EQ(hints->types, kind.types) << kind.sKind;
    }
}

// Qt keeps only the windows that take the keyboard: an overlay's window is the
// program's own, and Qt hears nothing of it but its clicks. However it is
// shaped, painted, printed on, shown, moved and hidden, Qt makes no window for it.
TEST_F(WindowModel, QtHasAWindowOnlyForTheFormsThatTakeTheKeyboard) {
    // By their X windows: windows of earlier cases may be deleted meanwhile, and X
    // hands out no window id twice in a while.
    auto QtWindows = [] {
        std::set<WId> ids;
        for (const QWindow* w : QGuiApplication::allWindows())
            if (w->handle() != nullptr)
                ids.insert(w->winId());
        return ids;
    };
    const std::set<WId> before = QtWindows();
    auto NewQtWindows = [&] {
        std::vector<WId> added;
        for (WId id : QtWindows())
            if (before.count(id) == 0)
                added.push_back(id);
        return added;
    };
    platform::Form overlay;
    overlay.Move(1500, 1500, 1500, 1500);
    overlay.SetBackColor(platform::RGB(200, 0, 0));
    ASSERT_NE(
        platform::SetWindowRgn(overlay, platform::CreateRectRgnIndirect({0, 0, 50, 50}), true), 0);
    overlay.Print("VPQ");
    ShowAndWait(overlay);
    overlay.Hide();
    overlay.SetCaption("RIGHT");
    overlay.Move(3000, 1500, 750, 750);
    overlay.Show();
    EXPECT_TRUE(WaitFor([&] { return x.Viewable(platform::qt::NativeWindowId(overlay)); }));
    EXPECT_EQ(NewQtWindows(), std::vector<WId>{}) << "Qt made a window for an overlay";

    platform::Form box;
    platform::TextBox text{box};
    box.Move(1500, 1500, 1500, 1500);
    ShowAndWait(box);
    EXPECT_EQ(NewQtWindows(), std::vector<WId>{WId{platform::qt::NativeWindowId(box)}})
        << "the answer box is not one window of Qt's";
}

// Compositors draw a shadow around a window's frame as a whole rectangle: no
// outlined window of the program has one (picom reads _COMPTON_SHADOW).
TEST_F(WindowModel, NoOutlinedWindowAsksForAShadow) {
    platform::Form overlay;
    platform::Form box;
    platform::TextBox text{box};
    for (platform::Form* form : {&overlay, &box}) {
        form->Move(1500, 1500, 1500, 1500);
        ASSERT_NE(
            platform::SetWindowRgn(*form, platform::CreateRectRgnIndirect({0, 0, 50, 20}), true),
            0);
        ShowAndWait(*form);
        const uint32_t window = platform::qt::NativeWindowId(*form);
        EXPECT_TRUE(WaitFor([&] {
            return x.CardinalsOf(x.TopLevelOf(window), "_COMPTON_SHADOW") ==
                   std::vector<uint32_t>{0};
        })) << (form == &box ? "the managed window's frame" : "the overlay")
            << " asks for a shadow";
    }
}

// Any window that comes above an overlay: here the frame of the player's editor,
// raised as a window manager raises the window the player clicks.
TEST_F(WindowModel, OverlaysGoBackAboveAWindowRaisedOverThem) {
    platform::Form strip;
    strip.Move(0, 9000, 19200, 1500);
    ShowAndWait(strip);
    const uint32_t overlay = platform::qt::NativeWindowId(strip);
    const uint32_t frame = x.MapForeignWindow(0, 0, 1280, 770, true);
    const auto OverlayOnTop = [&] {
        const std::vector<uint32_t> order = x.StackingOrder();
        const auto mine = std::find(order.begin(), order.end(), overlay);
        const auto theirs = std::find(order.begin(), order.end(), frame);
        return mine != order.end() && theirs != order.end() && mine > theirs;
    };
    for (int nRaise = 1; nRaise <= 2; ++nRaise) {
        x.Raise(frame);
        // The program handles nothing meanwhile, so the raise is seen for sure.
        ASSERT_TRUE(probe.WaitWithoutYield([&] { return !OverlayOnTop(); }));
        EXPECT_TRUE(WaitFor(OverlayOnTop)) << "the overlay stays behind, raise " << nRaise;
    }
    x.Destroy(frame);
}

TEST_F(WindowModel, ABackgroundProgramDoesNotTakeTheKeyboardBack) {
    platform::Form form;
    platform::TextBox box{form};
    form.Move(6000, 4500, 3000, 600);
    box.Move(150, 150, 2700, 300);
    ShowAndWait(form);
    box.SetFocus();  // the first showing of a program's window takes the foreground
    ASSERT_TRUE(WaitFor([&] { return probe.HoldsKeyboardFocus(form, box); }));

    const uint32_t editor = ActiveEditor();  // the player works in another program
    ASSERT_FALSE(HasFailure());
    box.SetFocus();  // a new balloon
    probe.SyncWithWindowManager();
    EXPECT_TRUE(WaitFor([&] { return !box.HasFocus(); }, 200)) << "the edit has the keyboard";
    EXPECT_EQ(x.InputFocus(), editor) << "the game took the player's keyboard";

    x.Activate(platform::qt::NativeWindowId(form));  // the player comes back
    EXPECT_TRUE(WaitFor([&] { return box.HasFocus(); })) << "the text box did not keep its focus";
    x.Destroy(editor);
}

}  // namespace

namespace {

// The version box: opened by the player from the menu, while the keyboard may be
// anywhere; it comes up active, and Return presses its default button.
TEST_F(WindowModel, ADialogOpensActiveAndReturnPressesItsDefaultButton) {
    platform::Form box;
    platform::TextBox text{box};
    box.Move(6000, 4500, 3000, 600);
    ShowAndWait(box);
    text.SetFocus();
    const uint32_t editor = ActiveEditor();
    ASSERT_FALSE(HasFailure());

    DefaultButtonDialog dialog;
    int nClicks = 0;
    dialog.ok.OnClick = [&] { ++nClicks; };
    ShowAndWait(dialog.form);
    const uint32_t window = platform::qt::NativeWindowId(dialog.form);
    ASSERT_TRUE(WaitFor([&] { return x.InputFocus() == window; }))
        << "the dialog opened without the keyboard";
    ASSERT_EQ(std::system("xdotool key Return"), 0);
    EXPECT_TRUE(WaitFor([&] { return nClicks == 1; })) << "Return did not press OK";
    x.Destroy(editor);
}

}  // namespace
