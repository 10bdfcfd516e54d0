// A popup menu opens on the right button, shows submenus, separators and check
// marks, skips hidden entries, and its click runs before PopupMenu returns.
#include "platform/menu.h"
#include "contract_fixture.h"
#include "platform/form.h"

namespace {

using contract::SeenEntry;

// Each case goes through Choose, which gives the probe a path and presses the right button on the
// strip, whose handler then opens the menu. Clicks on the three levels append to clicks, and the
// length of that list is recorded as soon as PopupMenu returns, so the two vectors together show
// which came first.
class MenuTest : public ContractTest {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        strip.Move(3000, 6000, 3000, 1500);
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the loop is over by the time a click comes.
            // Clearing all three marks before setting one keeps a single level checked.
            level[i].OnClick = [this, i] {
                for (platform::MenuItem& entry : level) entry.SetChecked(false);
                level[i].SetChecked(true);
                clicks.push_back(i);
            };
        }
        level[1].SetChecked(true);
        // A hidden root still opens through PopupMenu, whereas the hidden secret is left out of
        // the list.
        root.SetVisible(false);
        secret.SetVisible(false);
        strip.OnMouseDown = [this](int32_t nButton, int32_t, double, double) {
            buttons.push_back(nButton);
            if (nButton != platform::vbRightButton)
                return;
            strip.PopupMenu(root);
            clicksWhenMenuReturned.push_back(static_cast<int>(clicks.size()));
        };
        ShowAndWait(strip);
    }

    // Right-clicks the strip, with the path chosen in the menu that opens.
    void Choose(std::vector<std::string> path) {
        // Counted beforehand so that a second Choose in one test waits for its own menu, not the
        // first one's record.
        const size_t nMenus = clicksWhenMenuReturned.size();
        // The path must be set before the press, since the strip's handler stays inside PopupMenu
        // until the menu closes.
        probe.ChooseInNextMenu(root, std::move(path));
        probe.MouseDown(strip, platform::vbRightButton, 1500, 750);
        ASSERT_TRUE(WaitFor([&] { return clicksWhenMenuReturned.size() > nMenus; }))
            << "the menu never opened or never closed";
    }

    platform::Form strip;
    // Declaration order matters: a parent must exist before its entries, and the tests expect the
    // menu to list them in this order.
    platform::MenuItem root{strip, "mpop"};
    platform::MenuItem difficulty{root, "難易度"};
    platform::MenuItem level[3] = {
        {difficulty, "易しい"}, {difficulty, "普通"}, {difficulty, "難しい"}};
    platform::MenuItem sep2{root, "-"};
    platform::MenuItem version{root, "バージョン情報"};
    platform::MenuItem secret{root, "隠し"};
    platform::MenuItem sep{root, "-"};
    platform::MenuItem end{root, "終了"};
    std::vector<int32_t> buttons;
    std::vector<int> clicks;
    std::vector<int> clicksWhenMenuReturned;
};

TEST_F(MenuTest, AChosenEntryRunsItsClickAndMovesTheCheckMark) {
    Choose({"難易度", "難しい"});
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_EQ(clicksWhenMenuReturned, std::vector<int>{1})
        << "the click ran after PopupMenu returned";
    const std::vector<std::vector<SeenEntry>> first = probe.MenuSeen();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], (std::vector<SeenEntry>{{"難易度", false},
                                                {"-", false},
                                                {"バージョン情報", false},
                                                {"-", false},
                                                {"終了", false}}))
        << "hidden entries are left out, separators kept";
    // The mark is still on the entry SetUp checked, though another was chosen: the record shows
    // the menu as it opened, before the click.
    EXPECT_EQ(first[1],
              (std::vector<SeenEntry>{{"易しい", false}, {"普通", true}, {"難しい", false}}));

    Choose({"難易度", "易しい"});
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
    const std::vector<std::vector<SeenEntry>> second = probe.MenuSeen();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1],
              (std::vector<SeenEntry>{{"易しい", false}, {"普通", false}, {"難しい", true}}))
        << "the next menu shows the check mark where the last click put it";
}

TEST_F(MenuTest, OtherButtonsArriveWithTheirCodesAndOpenNoMenu) {
    for (int32_t nButton : {platform::vbLeftButton, platform::vbMiddleButton}) {
        buttons.clear();
        probe.MouseDown(strip, nButton, 1500, 750);
        EXPECT_TRUE(WaitFor([&] { return !buttons.empty(); }));
        EXPECT_EQ(buttons, std::vector<int32_t>{nButton});
    }
    // The handler adds to this list only after PopupMenu, so it stays empty when the handler
    // returns early.
    EXPECT_TRUE(clicksWhenMenuReturned.empty());
}

}  // namespace
