// Where the keyboard goes when a balloon shows and gives the answer box the
// focus: from the game's own version box, open or just closed, and from nobody
// (no window, the desktop's own) to the answer box, so that the next Enter
// answers; never from another program. And what a handler does while a menu is
// open reaches the screen at once.
#include <optional>
#include <vector>

#include "contract_fixture.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/text_box.h"
#include "platform/timer.h"

namespace {

using contract::KeyboardPlace;

// The game's state when the balloon shows.
enum class Before { VersionBoxOpen, ClosedByOk, ClosedByEnter, ClosedByCloseBox, KeyboardPut };

struct KeyboardCase {
    const char* sName;
    Before before;
    KeyboardPlace place;  // where the keyboard is put, for KeyboardPut
    bool bAnswerBoxTakesIt;
};

const KeyboardCase kCases[] = {
    {"VersionBoxOpenAndActive", Before::VersionBoxOpen, {}, true},
    {"VersionBoxClosedByOk", Before::ClosedByOk, {}, true},
    {"VersionBoxClosedByEnter", Before::ClosedByEnter, {}, true},
    {"VersionBoxClosedByItsCloseBox", Before::ClosedByCloseBox, {}, true},
    {"AnotherProgramActive", Before::KeyboardPut, KeyboardPlace::AnotherProgram, false},
    {"FocusOnNoWindow", Before::KeyboardPut, KeyboardPlace::NoWindow, true},
    {"FocusOnPointerRoot", Before::KeyboardPut, KeyboardPlace::PointerRoot, true},
    {"FocusOnTheRoot", Before::KeyboardPut, KeyboardPlace::Root, true},
    {"FocusOnTheWindowManagersOwn", Before::KeyboardPut, KeyboardPlace::WindowManagersOwn, true},
};

void PrintTo(const KeyboardCase& c, std::ostream* out) {
    *out << c.sName;
}

const contract::KeyStroke kEnter{"Return", 13, 0};

class NewBalloonTest : public ContractTest, public ::testing::WithParamInterface<KeyboardCase> {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        form.Move(6000, 4500, 3000, 600);
        box.Move(150, 150, 2700, 300);
        box.OnKeyDown = [this](int32_t nKeyCode, int32_t) { keys.push_back(nKeyCode); };
        PlayerClicksAFigure();
        ShowAndWait(form);
        box.SetFocus();
        ASSERT_TRUE(WaitFor([&] { return probe.HoldsKeyboardFocus(form, box); }))
            << "the answer box never got the keyboard";
    }

    // Opens the version box, which comes up with the keyboard.
    void OpenVersionBox() {
        dialog.emplace();
        dialog->ok.OnClick = [this] { ++nOkClicks; };
        dialog->form.OnCloseRequest = [this] { bCloseAsked = true; };
        ShowAndWait(dialog->form);
        ASSERT_TRUE(WaitFor([&] { return probe.HasKeyboard(probe.WindowOf(dialog->form)); }))
            << "the version box opened without the keyboard";
    }

    // The box unloads itself once its handler has run, as the game's does.
    void CloseVersionBox(Before how) {
        const contract::WindowRef window = probe.WindowOf(dialog->form);
        if (how == Before::ClosedByOk)
            probe.Click(dialog->form, dialog->ok, 3075 + 795 / 2, 120 + 345 / 2);
        else if (how == Before::ClosedByEnter)
            probe.PressKey(box, kEnter);
        else
            probe.RequestClose(dialog->form);
        ASSERT_TRUE(WaitFor([&] { return nOkClicks > 0 || bCloseAsked; }))
            << "the version box was never closed";
        EXPECT_TRUE(keys.empty()) << "the answer box got the key meant for the version box";
        dialog.reset();
        ASSERT_TRUE(WaitFor([&] { return !probe.Viewable(window); })) << "the box stayed";
        probe.SyncWithWindowManager();  // it has handed the keyboard on by now
        WaitFor([] { return true; });   // and the program has heard of it
    }

    // Puts the keyboard there; false where this system has no such place, or
    // where the window manager hands the keyboard back to the answer box by
    // itself (openbox, from no window), time after time.
    bool PutKeyboardWhereItStays(KeyboardPlace place) {
        for (int nTry = 0; nTry < 5; ++nTry) {
            if (!probe.PutKeyboard(place))
                return false;
            probe.SyncWithWindowManager();  // it has done what it does about it by now
            WaitFor([] { return true; });   // and the program has heard where it went
            if (!probe.HoldsKeyboardFocus(form, box))
                return true;
        }
        return false;
    }

    // The next Enter goes to the answer box, and nowhere else.
    void ExpectEnterAnswers() {
        keys.clear();
        const int nOkClicksBefore = nOkClicks;
        probe.PressKey(box, kEnter);
        EXPECT_TRUE(WaitFor([&] { return keys == std::vector<int32_t>{13}; }))
            << "Enter did not answer";
        EXPECT_EQ(nOkClicks, nOkClicksBefore) << "Enter pressed the version box's OK";
    }

    platform::Form form;
    platform::TextBox box{form};
    std::vector<int32_t> keys;
    std::optional<DefaultButtonDialog> dialog;
    int nOkClicks = 0;
    bool bCloseAsked = false;
};

TEST_P(NewBalloonTest, GivesTheAnswerBoxTheKeyboardUnlessAnotherProgramHoldsIt) {
    const KeyboardCase& c = GetParam();
    if (c.before == Before::ClosedByEnter && !probe.KeysFollowTheKeyboard())
        GTEST_SKIP() << "keys here reach the box they are pressed on";
    if (c.before == Before::KeyboardPut) {
        if (!PutKeyboardWhereItStays(c.place))
            GTEST_SKIP() << "the keyboard stays at no such place here";
    } else {
        OpenVersionBox();
        if (HasFatalFailure())
            return;
        if (c.before != Before::VersionBoxOpen)
            CloseVersionBox(c.before);
        if (HasFatalFailure())
            return;
    }

    box.SetFocus();                // a new balloon
    WaitFor([] { return true; });  // what it asked of the system has gone out
    probe.SyncWithWindowManager();
    if (!c.bAnswerBoxTakesIt) {
        EXPECT_TRUE(probe.AnotherProgramHasKeyboard()) << "the balloon took the keyboard";
        EXPECT_FALSE(probe.HoldsKeyboardFocus(form, box));
        return;
    }
    EXPECT_TRUE(WaitFor([&] { return probe.HoldsKeyboardFocus(form, box); }))
        << "the answer box never got the keyboard";
    if (probe.KeysFollowTheKeyboard())
        ExpectEnterAnswers();
    if (!dialog)
        return;

    // The version box stayed open behind; opened again, it comes forward with
    // the keyboard.
    const contract::WindowRef window = probe.WindowOf(dialog->form);
    EXPECT_TRUE(probe.Viewable(window)) << "the balloon closed the version box";
    dialog->form.Show();
    EXPECT_TRUE(WaitFor([&] { return probe.HasKeyboard(window); }))
        << "the version box opened again did not get the keyboard";
}

INSTANTIATE_TEST_SUITE_P(Cases, NewBalloonTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeyboardCase>& info) {
                             return std::string(info.param.sName);
                         });

class MenuLoopTest : public ContractTest {};

// A balloon's timeout that passes while the popup menu is open, the pointer
// still: the menu's own loop runs the handler, which hides the balloon's piece;
// the screen shows it gone while the menu stays open.
TEST_F(MenuLoopTest, ATimeoutInsideAnOpenMenuReachesTheScreenAtOnce) {
    platform::Form strip;
    strip.Move(3000, 6000, 3000, 1500);
    platform::MenuItem root{strip, "mpop"};
    platform::MenuItem end{root, "終了"};
    root.SetVisible(false);
    platform::Form piece;
    piece.Move(9000, 1500, 1500, 750);
    ShowAndWait(strip);
    ShowAndWait(piece);
    const contract::WindowRef pieceWindow = probe.WindowOf(piece);
    if (!probe.MenuOpen())
        GTEST_SKIP() << "a menu here never stays open";

    platform::Timer timeout{strip};
    bool bHidden = false;
    timeout.SetInterval(300);
    timeout.OnTimer = [&] {
        timeout.SetEnabled(false);
        piece.Hide();
        bHidden = true;
    };
    // Looks at the screen from a later handler inside the same menu, without
    // yielding: only what the timeout's handler sent can show there.
    platform::Timer look{strip};
    std::optional<bool> bGone, bMenuOpen;
    look.SetInterval(20);
    look.OnTimer = [&] {
        if (!bHidden || bGone)
            return;
        look.SetEnabled(false);
        bMenuOpen = probe.MenuOpen();
        bGone = probe.WaitWithoutYield([&] { return !probe.Viewable(pieceWindow); });
        probe.ChooseInNextMenu(root, {"終了"});  // the player closes the menu
    };
    bool bMenuReturned = false;
    strip.OnMouseDown = [&](int32_t nButton, int32_t, double, double) {
        if (nButton != platform::vbRightButton)
            return;
        timeout.SetEnabled(true);
        look.SetEnabled(true);
        strip.PopupMenu(root);
        bMenuReturned = true;
    };
    probe.MouseDown(strip, platform::vbRightButton, 1500, 750);
    ASSERT_TRUE(WaitFor([&] { return bMenuReturned; })) << "the menu never opened or closed";
    ASSERT_TRUE(bGone.has_value()) << "the timeout never passed while the menu was open";
    EXPECT_TRUE(*bMenuOpen) << "the timeout closed the menu";
    EXPECT_TRUE(*bGone) << "the hidden piece stayed on the screen while the menu was open";
}

}  // namespace
