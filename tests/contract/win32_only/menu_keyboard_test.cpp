// A menu opened from an overlay while the answer box holds the keyboard leaves
// the keyboard with the box the whole time the menu is open: under Wine, moving
// the foreground to the overlay and back lets the menu's last key, still on its
// way through an X input method, make that input method miss the player's next
// key.
#include "platform/win32/system.h"

#include <vector>

#include "contract_fixture.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/text_box.h"
#include "platform/timer.h"
#include "platform/win32/native.h"

namespace {

class MenuKeyboardTest : public ContractTest {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        answer.Move(6000, 4500, 3000, 600);
        box.Move(150, 150, 2700, 300);
        strip.Move(3000, 9000, 3000, 600);
        entry.OnClick = [this] { bChosen = true; };
        strip.OnMouseDown = [this](int32_t nButton, int32_t, double, double) {
            if (nButton == platform::vbRightButton)
                strip.PopupMenu(root);
        };
        // What holds the keyboard, looked at again and again while the menu is open.
        watch.SetInterval(5);
        watch.OnTimer = [this] {
            HWND menu = ::FindWindowW(L"#32768", nullptr);
            if (menu != nullptr && ::IsWindowVisible(menu))
                focusWhileOpen.push_back(::GetFocus());
        };
        ShowAndWait(strip);
        ShowAndWait(answer);
        box.SetFocus();
        ASSERT_TRUE(WaitFor([&] { return probe.HoldsKeyboardFocus(answer, box); }))
            << "the answer box never got the keyboard";
    }

    platform::Form answer;
    platform::TextBox box{answer};
    platform::Form strip;
    platform::Timer watch{strip};
    platform::MenuItem root{strip, "mpop"};
    platform::MenuItem entry{root, "易しい"};
    bool bChosen = false;
    std::vector<HWND> focusWhileOpen;
};

TEST_F(MenuKeyboardTest, TheAnswerBoxKeepsTheKeyboardWhileTheMenuIsOpen) {
    watch.SetEnabled(true);
    probe.ChooseInNextMenu(root, {"易しい"});
    probe.MouseDown(strip, platform::vbRightButton, 1500, 300);
    ASSERT_TRUE(WaitFor([&] { return bChosen; })) << "the menu never opened or never closed";
    watch.SetEnabled(false);
    ASSERT_FALSE(focusWhileOpen.empty()) << "the menu closed before it was ever looked at";
    HWND edit = platform::win32::NativeControl(box);
    for (HWND focus : focusWhileOpen)
        ASSERT_EQ(focus, edit) << "the keyboard left the answer box while the menu was open";
    EXPECT_TRUE(WaitFor([&] { return probe.HoldsKeyboardFocus(answer, box); }))
        << "the answer box did not have the keyboard after the menu";
}

}  // namespace
