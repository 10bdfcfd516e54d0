// Keys and input-method text reach the text box only where the program yields,
// and a form that is shown never takes the keyboard from it.
#include <optional>

#include "contract_fixture.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/text_box.h"

namespace {

struct KeyDown {
    int32_t nKeyCode, nShift;
    bool bInYield;
};

class TextBoxTest : public ContractTest {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        form.Move(6000, 4500, 3000, 600);
        box.Move(150, 150, 2700, 300);
        box.SetFont({.sName = "ＭＳ Ｐゴシック", .nSize = 12});
        box.OnKeyDown = [this](int32_t nKeyCode, int32_t nShift) {
            keys.push_back({nKeyCode, nShift, bInYield});
        };
        PlayerClicksAFigure();
        ShowAndWait(form);
        box.SetFocus();
        ASSERT_TRUE(WaitFor([&] { return box.HasFocus(); })) << "the text box never got the focus";
        // The window manager hands the window the keyboard a little later (mutter
        // tens of milliseconds after the program believes it has it): keys typed
        // before then go elsewhere, as they would for a player.
        ASSERT_TRUE(WaitFor([&] { return probe.HoldsKeyboardFocus(form, box); }))
            << "the window never got the keyboard";
    }

    // Sleeps: no window event may be handled meanwhile.
    void SleepAWhile() { platform::Sleep(150); }

    platform::Form form;
    platform::TextBox box{form};
    std::vector<KeyDown> keys;
};

TEST_F(TextBoxTest, KeyDownArrivesOnlyInsideTheYieldWithTheGamesCode) {
    const contract::KeyStroke strokes[] = {
        {"Return", 13, 0}, {"KP_Enter", 13, 0}, {"shift+Return", 13, 1}, {"ctrl+Return", 13, 2},
        {"a", 'A', 0},     {"shift+a", 'A', 1}, {"7", '7', 0},           {"Escape", 27, 0},
    };
    for (const contract::KeyStroke& stroke : strokes) {
        keys.clear();
        probe.PressKey(box, stroke);
        SleepAWhile();
        EXPECT_TRUE(keys.empty()) << stroke.sName << " arrived while the program slept";
        // A modifier pressed with the key reports a key-down of its own first.
        ASSERT_TRUE(WaitFor([&] {
            return !keys.empty() && keys.back().nKeyCode == stroke.nKeyCode;
        })) << stroke.sName
            << " never arrived";
        EXPECT_EQ(keys.back().nShift, stroke.nShift) << stroke.sName;
        EXPECT_TRUE(keys.back().bInYield) << stroke.sName;
    }
}

TEST_F(TextBoxTest, TypedKanjiArriveOnlyInsideTheYield) {
    probe.Type(box, "注意");
    SleepAWhile();
    EXPECT_EQ(box.Text(), "") << "text arrived while the program slept";
    EXPECT_TRUE(WaitFor([&] { return box.Text() == "注意"; })) << "got \"" << box.Text() << "\"";
}

TEST_F(TextBoxTest, TypingStopsAtTheLengthCap) {
    box.SetMaxLength(3);
    probe.Type(box, "注意注意");
    probe.PressKey(box, {"Return", 13, 0});  // arrives after every character typed before it
    ASSERT_TRUE(WaitFor([&] { return !keys.empty(); })) << "Enter never arrived";
    EXPECT_EQ(box.Text(), "注意注");
}

TEST_F(TextBoxTest, ShowingOrClickingAnotherFormLeavesTheKeyboardWithTheTextBox) {
    // Right after the user typed, as when the game shows a balloon after an answer.
    probe.PressKey(box, {"Return", 13, 0});
    ASSERT_TRUE(WaitFor([&] { return !keys.empty(); }));
    platform::Form other;
    other.Move(1500, 1500, 1500, 1500);
    ShowAndWait(other);
    probe.SyncWithWindowManager();  // it has decided about the focus by now
    EXPECT_TRUE(probe.HoldsKeyboardFocus(form, box));
    EXPECT_TRUE(box.HasFocus());

    // The player clicks a zombie: the next Enter still goes to the text box.
    bool bClicked = false;
    other.OnMouseDown = [&](int32_t, int32_t, double, double) { bClicked = true; };
    probe.MouseDown(other, platform::vbLeftButton, 750, 750);
    ASSERT_TRUE(WaitFor([&] { return bClicked; }));
    probe.SyncWithWindowManager();
    keys.clear();
    probe.PressKey(box, {"Return", 13, 0});
    EXPECT_TRUE(WaitFor([&] { return !keys.empty(); })) << "the click took the keyboard";
    EXPECT_TRUE(probe.HoldsKeyboardFocus(form, box));
}

}  // namespace
