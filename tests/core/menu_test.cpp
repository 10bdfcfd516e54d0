// The popup menu: right button only, difficulty check marks and intervals, the
// version box, End.
#include <gtest/gtest.h>

#include "balloon/frmC.h"
#include "core/frmKez.h"
#include "core/frm_TextBox.h"
#include "core/frm_Version.h"
#include "core/game_state.h"
#include "core/menu_commands.h"
#include "core/mod_Main.h"
#include "core/mod_Zombi.h"
#include "game_fixture.h"
#include "platform/clock.h"

class Menu : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        InitGame();
    }
    void Choose(platform::MenuItem& entry, platform::Form& on) {
        headless::QueueMenuChoice(&entry);
        headless::QueueMouseDown(on, platform::vbRightButton);
        platform::DoEvents();
    }
    int CheckedIndex() {
        int nChecked = -1;
        int nMarks = 0;
        for (int i = 0; i < 3; ++i) {
            if (frmKez().mlev[i].Checked()) {
                nChecked = i;
                ++nMarks;
            }
        }
        return nMarks == 1 ? nChecked : -2;
    }
};

TEST_F(Menu, HasTheGamesEntriesUnderAHiddenRoot) {
    tFrmKez& strip = frmKez();
    EXPECT_FALSE(strip.mpop.Visible());
    std::vector<std::string> captions;
    for (const platform::MenuItem* entry : strip.mpop.Children()) {
        captions.push_back(entry->Caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"難易度", "-", "バージョン情報", "-", "終了"}));
    std::vector<std::string> levels;
    for (const platform::MenuItem* entry : strip.mnan.Children()) {
        levels.push_back(entry->Caption());
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"易しい", "普通", "難しい"}));
    EXPECT_EQ(CheckedIndex(), 1) << "a run starts at normal";
    EXPECT_EQ(headless::Inspect(frmC().Timer1).nInterval, 3500);
}

TEST_F(Menu, OnlyTheRightButtonOpensItOnTheStripAndOnTheAnswerBox) {
    const int64_t nOpened = headless::PopupMenuCount();
    for (int32_t nButton : {platform::vbLeftButton, platform::vbMiddleButton}) {
        headless::QueueMouseDown(frmKez(), nButton);
        headless::QueueMouseDown(frm_TextBox(), nButton);
    }
    platform::DoEvents();
    EXPECT_EQ(headless::PopupMenuCount(), nOpened);
    headless::QueueMouseDown(frmKez(), platform::vbRightButton);
    headless::QueueMouseDown(frm_TextBox(), platform::vbRightButton);
    platform::DoEvents();
    EXPECT_EQ(headless::PopupMenuCount(), nOpened + 2);
}

TEST_F(Menu, DifficultyMovesTheOneCheckMarkAndSetsTheInterval) {
    struct Case {
        int nIndex;
        int32_t nInterval;
    };
    for (const Case& c : {Case{0, 5000}, Case{2, 3000}, Case{2, 3000}, Case{1, 3500}}) {
        Choose(frmKez().mlev[c.nIndex], frmKez());
        EXPECT_EQ(CheckedIndex(), c.nIndex);
        EXPECT_EQ(headless::Inspect(frmC().Timer1).nInterval, c.nInterval);
    }
}

TEST_F(Menu, ADifficultyChosenMidTurnCountsFromTheNextBalloon) {
    Zombi[1] = tZombi{6000, 0, false, 3, 0, true, 2};
    headless::SetClock(1000);
    ChooseSpeaker();
    ASSERT_EQ(nSpeaker, 1);
    EXPECT_EQ(headless::Inspect(frmC().Timer1).nDueAt, 1000u + 3500u);
    Choose(frmKez().mlev[2], frm_TextBox());
    EXPECT_EQ(headless::Inspect(frmC().Timer1).nDueAt, 1000u + 3500u)
        << "the running countdown finishes as it began";
    headless::SetClock(4499);
    platform::DoEvents();
    EXPECT_EQ(nSpeaker, 1);
    headless::SetClock(4500);
    platform::DoEvents();
    EXPECT_EQ(nSpeaker, -1);
    headless::SetClock(9000);
    ChooseSpeaker();
    ASSERT_EQ(nSpeaker, 1);
    EXPECT_EQ(headless::Inspect(frmC().Timer1).nDueAt, 9000u + 3000u);
}

TEST_F(Menu, TheVersionBoxIsOneAtATimeAndOkUnloadsIt) {
    Choose(frmKez().mver, frmKez());
    Choose(frmKez().mver, frmKez());
    ASSERT_TRUE(IsFrmVersionLoaded());
    const auto boxes = headless::FormsCaptioned("バージョン情報");
    int nShown = 0;
    for (const platform::Form* box : boxes) {
        nShown += headless::Inspect(*box).bVisible;
    }
    EXPECT_EQ(nShown, 1);
    const headless::FormState box = headless::Inspect(frm_Version());
    EXPECT_EQ(box.style, platform::FormStyle::FixedDialog);
    EXPECT_EQ(box.nWidth, 3945);
    EXPECT_EQ(box.nHeight, 1125);
    EXPECT_EQ(box.nLeft, 5708) << "centred: (15360 - 3945) / 2, rounded";
    EXPECT_EQ(headless::Inspect(frm_Version().Label3).sCaption, "Sorvenna");
    EXPECT_EQ(headless::Inspect(frm_Version().Label2_1).sCaption, "Version 1.0.0");

    headless::QueueClick(frm_Version().Command1);
    platform::DoEvents();
    EXPECT_FALSE(IsFrmVersionLoaded());
    Choose(frmKez().mver, frmKez());
    EXPECT_TRUE(IsFrmVersionLoaded()) << "the next click creates it anew";
}

TEST_F(Menu, EndSetsGameOverAndQuit) {
    Choose(frmKez().mend, frm_TextBox());
    EXPECT_TRUE(bGameOver);
    EXPECT_TRUE(bQuit);
}
