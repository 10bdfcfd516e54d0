// The popup menu: right button only, difficulty check marks and intervals, the
// version box, End.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>

#include "balloon/balloon_centre.h"
#include "core/answer_box.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/menu.h"
#include "core/speaker_balloon.h"
#include "core/strip.h"
#include "core/version.h"
#include "core/version_box.h"
#include "game_fixture.h"
#include "platform/clock.h"
#include "shaping/picture_holder.h"

// Each test starts on a freshly initialised game. The tests then act as a player would: input is
// queued, DoEvents delivers it, and the results are read from the game's own state or through
// headless::Inspect.
class Menu : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The fixture has to be up before InitGame runs. The tests below rely on what InitGame
        // leaves behind, such as the check mark on normal and the 3500 interval.
        InitGame();
    }
    // The choice is queued before the right click, so it is already waiting when the click opens
    // the menu. Neither takes effect until DoEvents, and the parameter picks the window that
    // receives the click.
    void Choose(platform::MenuItem& entry, platform::Form& on) {
        headless::QueueMenuChoice(&entry);
        headless::QueueMouseDown(on, platform::vbRightButton);
        platform::DoEvents();
    }
    // Returns the checked level only when exactly one is checked, and -2 for none or several.
    // Comparing the result with an index therefore also proves that no second mark was left
    // behind.
    int CheckedIndex() {
        int nChecked = -1;
        int nMarks = 0;
        for (int i = 0; i < 3; ++i) {
            if (Strip().menu.mlev[i].Checked()) {
                nChecked = i;
                ++nMarks;
            }
        }
        return nMarks == 1 ? nChecked : -2;
    }
};

TEST_F(Menu, HasTheGamesEntriesUnderAHiddenRoot) {
    tStrip& strip = Strip();
    EXPECT_FALSE(strip.menu.mpop.Visible());
    std::vector<std::string> captions;
    // The children are read in menu order, separators included, so a moved or missing "-" fails
    // the comparison just as a wrong caption does.
    for (const platform::MenuItem* entry : strip.menu.mpop.Children()) {
        captions.push_back(entry->Caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"難易度", "-", "バージョン情報", "-", "終了"}));
    std::vector<std::string> levels;
    for (const platform::MenuItem* entry : strip.menu.mnan.Children()) {
        levels.push_back(entry->Caption());
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"易しい", "普通", "難しい"}));
    EXPECT_EQ(CheckedIndex(), 1) << "a run starts at normal";
    // The mark and the timer are separate state. Checking both shows that the run starts with an
    // interval that matches the level marked, as index 1 does with 3500 in the difficulty test.
    EXPECT_EQ(headless::Inspect(BalloonCentre().Timer1).nInterval, 3500);
}

TEST_F(Menu, OnlyTheRightButtonOpensItOnTheStripAndOnTheAnswerBox) {
    // The popup counter is compared with its value at the start, so popups opened earlier cannot
    // affect the result.
    const int64_t nOpened = headless::PopupMenuCount();
    for (int32_t nButton : {platform::vbLeftButton, platform::vbMiddleButton}) {
        headless::QueueMouseDown(Strip(), nButton);
        headless::QueueMouseDown(AnswerBox(), nButton);
    }
    // All four presses are delivered here. Without this call the next check would pass merely
    // because nothing had been handled yet.
    platform::DoEvents();
    EXPECT_EQ(headless::PopupMenuCount(), nOpened);
    headless::QueueMouseDown(Strip(), platform::vbRightButton);
    headless::QueueMouseDown(AnswerBox(), platform::vbRightButton);
    platform::DoEvents();
    EXPECT_EQ(headless::PopupMenuCount(), nOpened + 2);
}

TEST_F(Menu, DifficultyMovesTheOneCheckMarkAndSetsTheInterval) {
    struct Case {
        int nIndex;
        int32_t nInterval;
    };
    // From normal the choices go to easy, to hard, to hard again and back to normal. The repeated
    // choice matters: picking the level already checked must keep its mark, where a plain toggle
    // would clear it and make CheckedIndex return -2.
    for (const Case& c : {Case{0, 5000}, Case{2, 3000}, Case{2, 3000}, Case{1, 3500}}) {
        Choose(Strip().menu.mlev[c.nIndex], Strip());
        EXPECT_EQ(CheckedIndex(), c.nIndex);
        EXPECT_EQ(headless::Inspect(BalloonCentre().Timer1).nInterval, c.nInterval);
    }
}

TEST_F(Menu, ADifficultyChosenMidTurnCountsFromTheNextBalloon) {
    // Slot 1 stands at Depth 0 with room on its right, so ChooseSpeaker picks it as the lowest
    // slot that qualifies.
    Zombi[1] = tZombi{6000, 0, false, 3, 0, true, 2};
    headless::SetClock(1000);
    ChooseSpeaker();
    ASSERT_EQ(nSpeaker, 1);
    EXPECT_EQ(headless::Inspect(BalloonCentre().Timer1).nDueAt, 1000u + 3500u);
    // Hard is chosen while the balloon is up. The new interval of 3000 must not move the due time,
    // which stays at 4500 instead of becoming 4000.
    Choose(Strip().menu.mlev[2], AnswerBox());
    EXPECT_EQ(headless::Inspect(BalloonCentre().Timer1).nDueAt, 1000u + 3500u)
        << "the running countdown finishes as it began";
    headless::SetClock(4499);
    platform::DoEvents();
    EXPECT_EQ(nSpeaker, 1);
    // The timer fires when the clock reaches the due time, not one tick later: at 4499 slot 1
    // still speaks, at 4500 the turn is over.
    headless::SetClock(4500);
    platform::DoEvents();
    EXPECT_EQ(nSpeaker, -1);
    // The second turn is the first to use the new interval: 9000 + 3000 makes it due at 12000.
    headless::SetClock(9000);
    ChooseSpeaker();
    ASSERT_EQ(nSpeaker, 1);
    EXPECT_EQ(headless::Inspect(BalloonCentre().Timer1).nDueAt, 9000u + 3000u);
}

TEST_F(Menu, TheVersionBoxIsOneAtATimeAndOkUnloadsIt) {
    Choose(Strip().menu.mver, Strip());
    // Choosing the entry again while the box is open must not put a second one on screen.
    Choose(Strip().menu.mver, Strip());
    ASSERT_TRUE(IsVersionBoxLoaded());
    const auto boxes = headless::FormsCaptioned("バージョン情報");
    int nShown = 0;
    for (const platform::Form* box : boxes) {
        // The visible flag adds 0 or 1, so the sum counts the boxes actually shown, not merely
        // those that exist.
        nShown += headless::Inspect(*box).bVisible;
    }
    EXPECT_EQ(nShown, 1);
    const headless::FormState box = headless::Inspect(VersionBox());
    EXPECT_EQ(box.style, platform::FormStyle::FixedDialog);
    EXPECT_EQ(box.nWidth, 3945);
    EXPECT_EQ(box.nHeight, 1125);
    // The exact half is 5707.5, so a truncating division would give 5707 and fail here.
    EXPECT_EQ(box.nLeft, 5708) << "centred: (15360 - 3945) / 2, rounded";
    EXPECT_EQ(headless::Inspect(VersionBox().Label3).sCaption, "Sorvenna");
    EXPECT_EQ(headless::Inspect(VersionBox().Label2_1).sCaption, std::string("Version ") + sVersion)
        << "the project's own version";

    headless::QueueClick(VersionBox().Command1);
    platform::DoEvents();
    EXPECT_FALSE(IsVersionBoxLoaded());
    Choose(Strip().menu.mver, Strip());
    EXPECT_TRUE(IsVersionBoxLoaded()) << "the next click creates it anew";
}

TEST_F(Menu, TheVersionBoxLaysOutItsControlsAsDesigned) {
    Choose(Strip().menu.mver, Strip());
    const tVersionBox& box = VersionBox();

    struct Place {
        // The name only labels a failure; it takes no part in the comparison.
        const char* sControl;
        int32_t nLeft, nTop, nWidth, nHeight;
    };
    const auto button = headless::Inspect(box.Command1);
    const auto image = headless::Inspect(box.Image1);
    const auto title = headless::Inspect(box.Label3);
    const auto version = headless::Inspect(box.Label2_1);
    const auto notice = headless::Inspect(box.Label1);
    const Place kPlaces[] = {
        {"Command1", 3075, 120, 795, 345},   {"Label3", 1080, 180, 1875, 285},
        {"Label2(1)", 1515, 525, 1515, 285}, {"Label1", 780, 930, 2775, 225},
        {"Image1", 180, 210, 480, 480},
    };
    // The rows must stay in the same order as kPlaces, because the loop below pairs the two tables
    // by index alone.
    const Place kActual[] = {
        {"Command1", button.nLeft, button.nTop, button.nWidth, button.nHeight},
        {"Label3", title.nLeft, title.nTop, title.nWidth, title.nHeight},
        {"Label2(1)", version.nLeft, version.nTop, version.nWidth, version.nHeight},
        {"Label1", notice.nLeft, notice.nTop, notice.nWidth, notice.nHeight},
        {"Image1", image.nLeft, image.nTop, image.nWidth, image.nHeight},
    };
    for (std::size_t k = 0; k < std::size(kPlaces); ++k) {
        const Place& want = kPlaces[k];
        const Place& got = kActual[k];
        // The four numbers are compared as one tuple, so a misplaced control gives a single
        // failure that shows its whole rectangle.
        EXPECT_EQ(std::tie(got.nLeft, got.nTop, got.nWidth, got.nHeight),
                  std::tie(want.nLeft, want.nTop, want.nWidth, want.nHeight))
            << want.sControl;
    }

    EXPECT_EQ(button.sCaption, "OK");
    EXPECT_TRUE(button.bDefault) << "Enter presses OK";
    EXPECT_EQ(title.font, (platform::Font{"ＭＳ Ｐ明朝", 11.25, true, 128}));
    EXPECT_EQ(version.font, (platform::Font{"Times New Roman", 9.75, true, 0}));
    // This compares pointers: the box must show the shared icon picture itself, not an equal copy.
    EXPECT_EQ(image.picture, IconPicture().get());
    EXPECT_FALSE(notice.sCaption.empty());

    // The etched rule: white, a 2-wide line in the default colour, white again.
    struct Rule {
        double nX1, nY1, nX2, nY2;
        platform::Color nColor;
        int32_t nBorderWidth;
    };
    // Each line runs from left of the box to far beyond its width of 3945, so the rule crosses it
    // from side to side. The row order must match the indices of Line1.
    const Rule kRules[] = {
        {-135, 870, 10330, 870, platform::RGB(255, 255, 255), 1},
        {-45, 885, 10330, 885, platform::RGB(0, 0, 0), 2},
        {-60, 870, 10330, 870, platform::RGB(255, 255, 255), 1},
    };
    for (std::size_t k = 0; k < std::size(kRules); ++k) {
        const headless::LineState line = headless::Inspect(box.Line1[k]);
        const Rule& want = kRules[k];
        SCOPED_TRACE(k + 2);  // Line1(2) to Line1(4)
        EXPECT_EQ(std::tie(line.nX1, line.nY1, line.nX2, line.nY2),
                  std::tie(want.nX1, want.nY1, want.nX2, want.nY2));
        EXPECT_EQ(line.nColor, want.nColor);
        EXPECT_EQ(line.nBorderWidth, want.nBorderWidth);
    }
}

TEST_F(Menu, EndSetsGameOverAndQuit) {
    Choose(Strip().menu.mend, AnswerBox());
    // bGameOver alone would not tell End from a win, which sets it too; bQuit is what marks the
    // difference.
    EXPECT_TRUE(bGameOver);
    EXPECT_TRUE(bQuit);
}
