// The answer box: Enter checks the typed word; the balloon's timer ends a turn.
#include <gtest/gtest.h>

#include <vector>

#include "balloon/balloon_centre.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "core/answer_box.h"
#include "core/game_loop.h"
#include "core/game_rules.h"
#include "core/game_state.h"
#include "core/horde.h"
#include "core/speaker_balloon.h"
#include "core/strip.h"
#include "effects/burst.h"
#include "game_fixture.h"
#include "platform/clock.h"
#include "shaping/shaping_ops.h"

// Each test starts with slot 1 speaking from a known spot. Input goes through the headless queue
// and the form's own handlers, not straight to the rules.
class Answer : public GameFixture {
  protected:
    // The base class resets the world first, and slot 1 is written after InitGame, which fills the
    // table. At Depth 0 it stands at once, while the other three zombies start at 495 or deeper
    // and are still rising, so ChooseSpeaker can pick no other slot.
    void SetUp() override {
        GameFixture::SetUp();
        InitGame();
        // Slot 1 stands in the middle of the strip, walking right.
        Zombi[1] = tZombi{6000, 0, false, 3, 0, true, 2};
        ChooseSpeaker();
        ASSERT_EQ(nSpeaker, 1);
    }
    // Both events wait in the queue until DoEvents hands them out, text before Enter. With an
    // empty sTyped this presses Enter on whatever the box already holds.
    void Submit(const std::string& sTyped, int32_t nShift = 0) {
        headless::QueueTyping(Text1(), sTyped);
        headless::QueueKeyDown(Text1(), platform::vbKeyReturn, nShift);
        platform::DoEvents();
    }
    static platform::TextBox& Text1() { return AnswerBox().Text1; }
};

TEST_F(Answer, TheAnswerBoxIsTheSplashCentredOneBalloonAboveTheStrip) {
    const headless::FormState box = headless::Inspect(AnswerBox());
    EXPECT_EQ(box.nWidth, 1650);
    EXPECT_EQ(box.nHeight, 705);
    EXPECT_EQ(box.nLeft, (kScreenWidth - 1650) / 2);
    EXPECT_EQ(box.nTop, kStripTop - 705 - 300) << "BalloonLeft still has its design height";
    EXPECT_EQ(box.nBackColor, platform::RGB(255, 0, 0));
    ASSERT_TRUE(box.outline);
    EXPECT_EQ(*box.outline, MakeShapeRgn(24).Rects());
    const headless::TextBoxState text = headless::Inspect(Text1());
    EXPECT_EQ(text.nLeft, 270);
    EXPECT_EQ(text.nTop, 180);
    EXPECT_EQ(text.nWidth, 1215);
    EXPECT_EQ(text.nHeight, 195);
    EXPECT_EQ(text.font.sName, "ＭＳ Ｐゴシック");
    EXPECT_DOUBLE_EQ(text.font.nSize, 9.75);
    EXPECT_FALSE(text.bHideSelection);
}

using Typing = std::string (*)(const std::string& sShown);
// One typed answer. The word is drawn at random with the speaker, so typed is a function that
// builds the text from it at run time; bAny sets any-answer mode and bRight is the verdict
// expected.
struct tTyped {
    const char* sWhat;
    Typing typed;
    bool bAny;
    bool bRight;
};

// Each typed answer on a fresh game with slot 1 speaking.
class AnswerTyped : public Answer, public ::testing::WithParamInterface<tTyped> {};

TEST_P(AnswerTyped, EnterJudgesTheTrimmedTextAgainstTheWord) {
    const tTyped& c = GetParam();
    bAnyAnswer = c.bAny;
    // The text is built from sWord before Enter goes in, because a right answer clears the word.
    Submit(c.typed(sWord));
    EXPECT_EQ(bAnswered, c.bRight) << c.sWhat;
    EXPECT_EQ(Zombi[1].Blast, c.bRight) << c.sWhat;
    // A right answer ends the turn: no speaker, balloon hidden, timer stopped. A wrong one leaves
    // slot 1 speaking and the timer running, so the player may try again.
    EXPECT_EQ(nSpeaker, c.bRight ? -1 : 1) << c.sWhat;
    EXPECT_EQ(headless::Inspect(BalloonCentre()).bVisible, !c.bRight) << c.sWhat;
    EXPECT_EQ(headless::Inspect(BalloonCentre().Timer1).bEnabled, !c.bRight) << c.sWhat;
    EXPECT_EQ(headless::Inspect(Text1()).sText, "") << "emptied after every Enter";
}

// The case with a space inside cuts after three bytes, one kanji or kana in UTF-8, so both halves
// stay valid text: 注意 becomes 注 意.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTyped,
    ::testing::Values(
        tTyped{"the word", [](const std::string& w) { return w; }, false, true},
        tTyped{"spaces around it", [](const std::string& w) { return "  " + w + " "; }, false,
               true},
        tTyped{"ideographic spaces around it",
               [](const std::string& w) { return "\u3000" + w + "\u3000 "; }, false, true},
        tTyped{"a space inside",
               [](const std::string& w) { return w.substr(0, 3) + " " + w.substr(3); }, false,
               false},
        tTyped{"another word", [](const std::string&) { return std::string("ゾンビ"); }, false,
               false},
        tTyped{"an empty box", [](const std::string&) { return std::string(); }, false, false},
        tTyped{"an empty box in any-answer mode", [](const std::string&) { return std::string(); },
               true, true},
        tTyped{"another word in any-answer mode",
               [](const std::string&) { return std::string("ゾンビ"); }, true, true}));

TEST_F(Answer, ARightAnswerHidesTheBalloonAndStripAndStartsTheBurstAtTheFigure) {
    Submit(sWord);
    EXPECT_TRUE(sWord.empty());
    for (const platform::Form* piece : {static_cast<platform::Form*>(&BalloonLeft()),
                                        static_cast<platform::Form*>(&BalloonCentre()),
                                        static_cast<platform::Form*>(&BalloonRight())}) {
        EXPECT_FALSE(headless::Inspect(*piece).bVisible);
    }
    EXPECT_FALSE(headless::Inspect(Strip()).bVisible);
    const auto bursts = headless::FormsCaptioned("Form2");
    ASSERT_EQ(bursts.size(), 1u);
    // The first frame puts every square on the burst point: X + 240, strip top + 247.
    MoveZombies();
    const auto outline = headless::Inspect(*headless::FormsCaptioned("Form2").front()).outline;
    ASSERT_TRUE(outline);
    // The outline is in pixels: the left edge is 6240 / 15 = 416 and the top (10575 + 247) / 15 =
    // 721, rounded down.
    const platform::RECT first = outline->front();
    EXPECT_EQ(first.left, 6240 / 15);
    EXPECT_EQ(first.top, (kStripTop + 247) / 15);
}

TEST_F(Answer, TheBurstOfARightAnswerHasFiftyRedSparklingSlotsAllTheWayRound) {
    // No jitter (two equal draws), so each particle keeps its slot's angle.
    std::vector<float> draws;
    for (int nParticle = 0; nParticle < 50; ++nParticle) {
        draws.insert(draws.end(), {0.5f, 0.5f, 0.0f, 0.0f});
    }
    // Scripted after SetUp, which makes draws of its own for the table and the word, and before
    // Submit, which starts the burst.
    headless::ScriptRandom(draws);
    Submit(sWord);
    ASSERT_EQ(oBurst.SparkCount(), 50);
    // From 0 to 360 degrees in steps of 360 \ 50 + 1 = 8: 46 particles, the last at 360.
    for (int32_t nSlot = 1; nSlot <= 50; ++nSlot) {
        SCOPED_TRACE(nSlot);
        const tSpark& spark = oBurst.Spark(nSlot);
        // Slot n holds the angle 8 * (n - 1): slot 46 reaches 360, slot 47 would need 368 and
        // stays unused.
        ASSERT_EQ(spark.InUse, nSlot <= 46);
        if (spark.InUse) {
            EXPECT_EQ(spark.Angle, 8 * (nSlot - 1));
            EXPECT_EQ(spark.Color, platform::RGB(255, 0, 0));
            EXPECT_EQ(spark.Size, -3) << "squares of 1 to 3 pixels, drawn anew every frame";
        }
    }
}

struct tKey {
    int32_t nKeyCode;
    int32_t nShift;
    bool bSubmits;
};

// Each key pressed on a fresh game with the word typed.
class AnswerKey : public Answer, public ::testing::WithParamInterface<tKey> {};

TEST_P(AnswerKey, ShiftAndCtrlEnterCountOtherKeysNever) {
    const tKey& c = GetParam();
    headless::QueueTyping(Text1(), sWord);
    headless::QueueKeyDown(Text1(), c.nKeyCode, c.nShift);
    platform::DoEvents();
    // The typed word is the right one, so bAnswered rises exactly when the key was taken as Enter.
    EXPECT_EQ(bAnswered, c.bSubmits) << "key " << c.nKeyCode << " shift " << c.nShift;
    EXPECT_EQ(headless::Inspect(Text1()).sText.empty(), c.bSubmits) << "only Enter empties the box";
}

INSTANTIATE_TEST_SUITE_P(Keys, AnswerKey,
                         ::testing::Values(tKey{13, platform::vbShiftMask, true},
                                           tKey{13, platform::vbCtrlMask, true}, tKey{65, 0, false},
                                           tKey{32, 0, false}, tKey{27, 0, false}));

TEST_F(Answer, APasteOfAWholeBookIsCutShortAndTheWordStillCountsAfterIt) {
    std::string sBook;
    for (int i = 0; i < 100000; ++i) sBook += "鬼";
    headless::QueueTyping(Text1(), sBook);
    platform::DoEvents();
    // The limit counts characters while size() counts bytes, three for 鬼 in UTF-8, so the limit is
    // scaled before comparing.
    EXPECT_EQ(Text1().Text().size(), kAnswerMaxLength * std::string("鬼").size());
    // Enter on the cut text empties the box, which makes room for the real word, and slot 1 keeps
    // its turn.
    Submit("");
    ASSERT_EQ(nSpeaker, 1) << "the book was a wrong answer";
    Submit(sWord);
    EXPECT_TRUE(bAnswered);
}

TEST_F(Answer, EnterWithNobodySpeakingOnlyEmptiesTheBox) {
    Submit(sWord);  // a hit: the burst plays, nobody speaks
    ASSERT_TRUE(bAnswered);
    const int32_t nCount = nZombiCount;
    // With nSpeaker at -1 there is no word to judge, so Enter changes neither the speaker nor the
    // count.
    Submit("何か");
    EXPECT_EQ(headless::Inspect(Text1()).sText, "");
    EXPECT_EQ(nSpeaker, -1);
    EXPECT_EQ(nZombiCount, nCount);
    ChooseSpeaker();
    EXPECT_EQ(nSpeaker, -1) << "no new balloon until the burst has ended";
}

TEST_F(Answer, ATimeoutEndsTheTurnAndBringsTheNextSlotIntoPlay) {
    headless::QueueTyping(Text1(), "途中");
    platform::DoEvents();
    // Moving the clock exactly to the timer's due time makes the next DoEvents fire it, whatever
    // the answer time is.
    const uint32_t nDue = headless::Inspect(BalloonCentre().Timer1).nDueAt;
    headless::SetClock(nDue);
    platform::DoEvents();
    EXPECT_EQ(nSpeaker, -1);
    EXPECT_FALSE(headless::Inspect(BalloonCentre().Timer1).bEnabled);
    EXPECT_FALSE(headless::Inspect(BalloonLeft()).bVisible);
    // Four zombies start in play, so the timeout raises the count to 5 and slot 5 has its whole
    // rise from 495 ahead.
    EXPECT_EQ(nZombiCount, 5);
    EXPECT_TRUE(Zombi[5].Alive);
    EXPECT_EQ(Zombi[5].Depth, 495);
    EXPECT_EQ(headless::Inspect(Text1()).sText, "途中") << "typed text stays";
    EXPECT_FALSE(bGameOver);
}

TEST_F(Answer, TheTimeoutPastTenSlotsLosesWithoutWritingAnEleventh) {
    // Ten is the table's last slot, so the next timeout has nobody left to bring in. The handler
    // is called directly, without the clock.
    nZombiCount = 10;
    const std::vector<tZombi> before = Zombi;
    Timer1_Timer();
    EXPECT_EQ(nZombiCount, 11);
    EXPECT_TRUE(bGameOver);
    EXPECT_EQ(ZombiUBound(), 10);
    for (int32_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(Zombi[i].Alive, before[i].Alive) << i;
    }
}

// The ideographic space U+3000 takes three bytes in UTF-8 and must go as a whole. Both kinds may
// be mixed at one end, and text made of spaces alone trims to nothing.
TEST(TrimAnswer, RemovesBothKindsOfSpaceFromBothEndsOnly) {
    EXPECT_EQ(TrimAnswer(" \u3000 注意\u3000"), "注意");
    EXPECT_EQ(TrimAnswer("注 意"), "注 意");
    EXPECT_EQ(TrimAnswer("\u3000\u3000"), "");
    EXPECT_EQ(TrimAnswer(""), "");
    EXPECT_EQ(TrimAnswer("\t注意"), "\t注意") << "only spaces count";
}
