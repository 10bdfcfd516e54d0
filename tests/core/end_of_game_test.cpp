// The end of a game: where the message stands, the defeat's horde, End at any time.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "balloon/balloon_centre.h"
#include "core/answer_box.h"
#include "core/end_message.h"
#include "core/end_of_game.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/speaker_balloon.h"
#include "core/strip.h"
#include "game_fixture.h"
#include "shaping/shaping_ops.h"

class EndOfGameTest : public GameFixture {};

TEST_F(EndOfGameTest, TheDefeatMessageStandsCentredOnTheStripsTopEdge) {
    InitGame();
    bGameOver = true;
    bQuit = true;  // End chosen during play: no lingering
    headless::ScriptRandom({});
    EndOfGame();
    const headless::FormState message = headless::Inspect(EndMessage());
    EXPECT_EQ(message.nLeft, 5842) << "((15360 - 3675) rounded) \\ 2";
    EXPECT_EQ(message.nTop, kStripTop - 645);
    EXPECT_EQ(message.nWidth, 3675);
    EXPECT_EQ(message.nHeight, 645);
    EXPECT_TRUE(message.bVisible);
    EXPECT_EQ(message.nBackColor, platform::RGB(255, 0, 0));
    ASSERT_TRUE(message.outline);
    EXPECT_EQ(*message.outline, MakeShapeRgn(25).Rects());
    EXPECT_FALSE(IsAnswerBoxLoaded()) << "the answer box is closed first";
}

TEST_F(EndOfGameTest, TheDefeatGrowsTheTableToTwentyWithTenRisingNewcomers) {
    InitGame();
    nZombiCount = 11;
    bGameOver = true;
    bQuit = true;
    const tZombi slot3 = Zombi[3];
    EndOfGame();
    ASSERT_EQ(ZombiUBound(), 20);
    EXPECT_EQ(nZombiCount, 21);
    EXPECT_EQ(Zombi[3].X, slot3.X) << "the first ten keep their state";
    for (int32_t i = 11; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Zombi[i].Alive);
        EXPECT_GE(Zombi[i].Depth, 495);
        EXPECT_LE(Zombi[i].Depth, 1319);
        EXPECT_EQ(Zombi[i].Lives, 0);
    }
}

TEST_F(EndOfGameTest, TheWinShowsShape26BlueThenPalesInSixteenPausesAndCloses) {
    InitGame();
    for (int32_t i = 1; i <= ZombiUBound(); ++i) {
        Zombi[i].Alive = false;
    }
    bWin = bGameOver = true;
    std::optional<headless::FormState> shown;
    bool bStripVisible = true;
    OnEveryYield([&] {
        if (!shown) {
            shown = headless::Inspect(EndMessage());  // the yield right after showing it
            bStripVisible = headless::Inspect(Strip()).bVisible;
        }
    });
    EndOfGame();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->bVisible);
    EXPECT_EQ(shown->nBackColor, platform::RGB(0, 0, 255));
    EXPECT_EQ(std::tie(shown->nWidth, shown->nHeight), std::make_tuple(3675, 645));
    ASSERT_TRUE(shown->outline);
    EXPECT_EQ(*shown->outline, MakeShapeRgn(26).Rects());
    EXPECT_FALSE(bStripVisible);

    std::vector<uint32_t> pauses{3000};
    pauses.insert(pauses.end(), 16, 200);
    EXPECT_EQ(headless::SleepLog(), pauses);
    EXPECT_TRUE(bQuit);
    EXPECT_FALSE(IsStripLoaded()) << "the windows close after the fade";
}

// After the play loop every step is tolerant: one that fails is abandoned, the
// next still runs and the process ends as it would have.
TEST_F(EndOfGameTest, AFailingEndStepIsSkippedAndTheProgramStillEndsWithStatusZero) {
    int nFailed = 0;
    OnEveryYield([&] {
        if (bGameOver) {
            ++nFailed;
            throw std::runtime_error("the window system failed");
        }
        headless::QueueMenuChoice(&Strip().menu.mend);
        headless::QueueMouseDown(Strip(), platform::vbRightButton);
    });
    EXPECT_EQ(RunMain(), 0);
    EXPECT_EQ(nFailed, 1) << "the yield after the defeat message is shown";
    EXPECT_TRUE(headless::Inspect(EndMessage()).bVisible);
    EXPECT_EQ(ZombiUBound(), 20) << "the step after the failing one ran";
}

TEST_F(EndOfGameTest, EndDuringPlayEndsWithoutLingering) {
    int nFrames = 0;
    OnEveryYield([&] {
        if (++nFrames == 30) {
            headless::QueueMenuChoice(&Strip().menu.mend);
            headless::QueueMouseDown(Strip(), platform::vbRightButton);
        }
    });
    EXPECT_EQ(RunMain(), 0);
    EXPECT_TRUE(bQuit);
    EXPECT_EQ(ZombiUBound(), 20) << "the defeat's first steps ran";
    EXPECT_LE(nFrames, 35) << "no linger loop";
}

TEST_F(EndOfGameTest, TheLingerLoopYieldsOnceAPassAtThePlayLoopsPace) {
    InitGame();
    bGameOver = true;
    std::vector<uint32_t> yieldTimes;
    OnEveryYield([&] {
        yieldTimes.push_back(headless::Clock());
        headless::AdvanceClock(20);  // handlers that take 20 ms
        if (yieldTimes.size() == 8) {
            bQuit = true;
        }
    });
    EndOfGame();
    // The defeat's own yield comes first; from then on one yield a pass, each pass
    // 60 ms from the start of the one before, whatever its work took.
    ASSERT_EQ(yieldTimes.size(), 8u);
    for (size_t i = 2; i < yieldTimes.size(); ++i) {
        EXPECT_EQ(yieldTimes[i] - yieldTimes[i - 1], 60u) << "pass " << i;
    }
}

TEST_F(EndOfGameTest, EndInTheLingerLoopEndsAfterThatPass) {
    InitGame();
    bGameOver = true;
    int nYields = 0;
    int nYieldsAfterEnd = 0;
    OnEveryYield([&] {
        if (bQuit) {
            ++nYieldsAfterEnd;
        } else if (++nYields == 50) {
            bQuit = true;  // as the menu's End does
        }
    });
    EndOfGame();
    EXPECT_EQ(nYields, 50);
    EXPECT_LE(nYieldsAfterEnd, 1) << "only the rest of that pass";
}

// How a game ends inside a frame's yield, while a zombie stands with room to speak.
enum class tEnding { LosingTimeout, End };

class EndingFrame : public GameFixture, public ::testing::WithParamInterface<tEnding> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        InitGame();
        Zombi[1] = tZombi{6000, 0, false, 3, 0, true, 2};
    }
};

// Nothing new is said once the game is over: the closing steps find no fresh
// word and no running timer, and no balloon flashes up before the message.
TEST_P(EndingFrame, ChoosesNoSpeakerOnceTheGameIsOver) {
    if (GetParam() == tEnding::LosingTimeout) {
        ChooseSpeaker();
        ASSERT_EQ(nSpeaker, 1);
        nZombiCount = 10;
        headless::SetClock(headless::Inspect(BalloonCentre().Timer1).nDueAt);
    } else {
        headless::QueueMenuChoice(&Strip().menu.mend);
        headless::QueueMouseDown(Strip(), platform::vbRightButton);
    }
    const int64_t nShowsBefore = headless::Inspect(BalloonCentre()).nShowCount;
    Frame();
    ASSERT_TRUE(bGameOver);
    EXPECT_EQ(nSpeaker, -1);
    EXPECT_EQ(headless::Inspect(BalloonCentre()).nShowCount, nShowsBefore) << "a balloon was shown";
    EXPECT_FALSE(headless::Inspect(BalloonCentre()).bVisible);
    EXPECT_FALSE(headless::Inspect(BalloonCentre().Timer1).bEnabled);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingFrame,
                         ::testing::Values(tEnding::LosingTimeout, tEnding::End),
                         [](const auto& info) {
                             return info.param == tEnding::End ? "End" : "LosingTimeout";
                         });
