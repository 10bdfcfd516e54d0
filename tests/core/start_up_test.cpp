// Start-up, the zombie table's first state and the frame loop's pacing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/answer_box.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/strip.h"
#include "game_fixture.h"
#include "platform/taskbar.h"

class StartUp : public GameFixture {};

TEST_F(StartUp, SeedsFourRisingZombiesAndSixDormantOnes) {
    InitGame();
    ASSERT_EQ(ZombiUBound(), 10);
    EXPECT_EQ(nZombiCount, 4);
    for (int32_t i = 1; i <= 10; ++i) {
        const tZombi& z = Zombi[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(z.Lives, 2);
        EXPECT_FALSE(z.Blast);
        EXPECT_GE(z.X, 0);
        EXPECT_LT(z.X, kScreenWidth);
        EXPECT_GE(z.Frame, 0);
        EXPECT_LE(z.Frame, 11);
        EXPECT_TRUE(z.Dir == 0 || z.Dir == 1);
        if (i <= 4) {
            EXPECT_TRUE(z.Alive);
            EXPECT_GE(z.Depth, 495);
            EXPECT_LE(z.Depth, 1319);
        } else {
            EXPECT_FALSE(z.Alive);
            EXPECT_EQ(z.Depth, 495);
        }
    }
    EXPECT_EQ(nSpeaker, -1);
    EXPECT_FALSE(bGameOver || bWin || bQuit || bAnswered);
}

TEST_F(StartUp, DrawsEachSlotsPlaceInOrderXFrameDirThenDepth) {
    // Slot 1: X, Frame, Dir, staggered depth; slot 5 (dormant): X, Frame, Dir only.
    headless::ScriptRandom({0.5f, 0.99f, 0.6f, 0.25f,    //
                            0.0f, 0.0f, 0.0f, 0.0f,      //
                            0.0f, 0.0f, 0.0f, 0.0f,      //
                            0.0f, 0.0f, 0.0f, 0.99999f,  //
                            0.75f, 0.5f, 0.4f});
    InitGame();
    EXPECT_EQ(Zombi[1].X, 7680);
    EXPECT_EQ(Zombi[1].Frame, 11);
    EXPECT_EQ(Zombi[1].Dir, 1);
    EXPECT_EQ(Zombi[1].Depth, 206 + 495) << "floor(0.25 x 5 x 165) + 495";
    EXPECT_EQ(Zombi[4].Depth, 1319);
    EXPECT_EQ(Zombi[5].X, 11520);
    EXPECT_EQ(Zombi[5].Frame, 6);
    EXPECT_EQ(Zombi[5].Dir, 0);
    EXPECT_EQ(Zombi[5].Depth, 495);
}

// Start-up seeds the generator from the clock: the same clock repeats the same
// horde, another clock gives another.
class StartUpTwice : public GameFixture {
  protected:
    using tHorde = std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>;
    // The horde of a game started on a fresh world at this clock: each start of
    // the one test begins from nothing, as a new run of the program does.
    tHorde HordeStartedAt(uint32_t nClock) {
        TearDown();
        SetUp();
        headless::SetClock(nClock);
        InitGame();
        tHorde horde;
        for (int32_t i = 1; i <= ZombiUBound(); ++i) {
            horde.emplace_back(Zombi[i].X, Zombi[i].Frame, Zombi[i].Dir, Zombi[i].Depth);
        }
        return horde;
    }
};

TEST_F(StartUpTwice, SeedsTheGeneratorFromTheClockBeforeTheFirstDraw) {
    EXPECT_EQ(HordeStartedAt(1000), HordeStartedAt(1000));
    EXPECT_NE(HordeStartedAt(1000), HordeStartedAt(2000));
}

TEST_F(StartUp, PlacesTheHiddenStripOnTheTaskbarAndShowsTheEmptyAnswerBox) {
    InitGame();
    const headless::FormState strip = headless::Inspect(Strip());
    EXPECT_EQ(strip.nLeft, 0);
    EXPECT_EQ(strip.nTop, kStripTop);
    EXPECT_EQ(strip.nWidth, kScreenWidth);
    EXPECT_EQ(strip.nHeight, 495);
    EXPECT_FALSE(strip.bVisible) << "hidden until the first frame gives it an outline";
    EXPECT_EQ(strip.nBackColor, platform::RGB(192, 0, 0));

    const headless::TextBoxState text = headless::Inspect(AnswerBox().Text1);
    EXPECT_TRUE(headless::Inspect(AnswerBox()).bVisible);
    EXPECT_EQ(text.sText, "");
    EXPECT_TRUE(text.bFocus);
    EXPECT_EQ(nBalloonWidth, 8 * 180) << "eight full-width @ in the strip's 9-point font";
    EXPECT_GE(headless::YieldCount(), 1);
}

struct tCommandLine {
    std::string sCommandLine;
    bool bExpected;
};

// A whole run of Main with this command line, ended from the menu at once.
class StartUpCommandLine : public GameFixture,
                           public ::testing::WithParamInterface<tCommandLine> {};

TEST_P(StartUpCommandLine, TheCommandLineTurnsOnTheAnyAnswerMode) {
    const tCommandLine& c = GetParam();
    OnEveryYield([] {
        headless::QueueMenuChoice(&Strip().menu.mend);
        headless::QueueMouseDown(Strip(), platform::vbRightButton);
    });
    EXPECT_EQ(RunMain(c.sCommandLine), 0);
    EXPECT_EQ(bAnyAnswer, c.bExpected) << '"' << c.sCommandLine << '"';
}

INSTANTIATE_TEST_SUITE_P(CommandLines, StartUpCommandLine,
                         ::testing::Values(tCommandLine{"", false}, tCommandLine{"x", true},
                                           tCommandLine{"any answer", true}));

TEST(TaskbarTop, IsTheWorkAreasBottomEdgeInTwips) {
    struct Case {
        int32_t nWorkAreaTopPx;
        int32_t nWorkAreaBottomPx;
        int32_t nHeightPx;
        int32_t nExpected;
    };
    const Case cases[] = {
        {0, 1040, 1080, 15600},  // 1021 + 19 pixels
        {0, 770, 800, 11550},    // a 30-pixel panel at the bottom
        {30, 770, 800, 11550},   // and one at the top: the strip stays on the taskbar
    };
    for (const Case& c : cases) {
        headless::Reset();
        headless::ScreenSetup setup;
        setup.nHeightPx = c.nHeightPx;
        setup.nWorkAreaTopPx = c.nWorkAreaTopPx;
        setup.nWorkAreaBottomPx = c.nWorkAreaBottomPx;
        headless::SetScreen(setup);
        EXPECT_EQ(GetTaskbarTop(), c.nExpected);
    }
    headless::Reset();
}

struct tPacing {
    uint32_t nStartClock;
    uint32_t nWorkMs;
    std::vector<uint32_t> expectedSleeps;
};

// One frame of a started game whose work takes nWorkMs from nStartClock.
class FramePacing : public GameFixture, public ::testing::WithParamInterface<tPacing> {};

TEST_P(FramePacing, SleepsTheRestOfSixtyMillisecondsMeasuredModuloTheWrap) {
    const tPacing& c = GetParam();
    InitGame();
    headless::SetClock(c.nStartClock);
    const size_t nSleepsBefore = headless::SleepLog().size();
    // The frame's work takes nWorkMs, spent where the frame yields.
    bool bSpent = false;
    OnEveryYield([&] {
        if (!bSpent) {
            headless::AdvanceClock(c.nWorkMs);
            bSpent = true;
        }
    });
    Frame();
    const std::vector<uint32_t> sleeps(headless::SleepLog().begin() + nSleepsBefore,
                                       headless::SleepLog().end());
    EXPECT_EQ(sleeps, c.expectedSleeps) << "work " << c.nWorkMs << " ms from " << c.nStartClock;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePacing,
    ::testing::Values(tPacing{1000, 20, {40}}, tPacing{1000, 0, {60}}, tPacing{1000, 59, {1}},
                      tPacing{1000, 60, {}}, tPacing{1000, 75, {}},
                      tPacing{0xFFFFFFF6u, 20, {40}}));  // the frame straddles the wrap

TEST_F(StartUp, AnUnexpectedFailureDuringPlayIsReportedAndEndsWithStatusOne) {
    int nYields = 0;
    OnEveryYield([&] {
        if (++nYields == 40) {
            throw std::runtime_error("the frame broke");
        }
    });
    EXPECT_EQ(RunMain(), 1);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    const std::string& sReport = headless::MessageBoxes().front();
    EXPECT_EQ(sReport.rfind("予期しないエラーが発生したため、VPQ を終了します。\n", 0), 0u)
        << "the report speaks the game's language first: " << sReport;
    EXPECT_NE(sReport.find("the frame broke"), std::string::npos)
        << "below it, the report names the failure";
    EXPECT_TRUE(IsAnswerBoxLoaded()) << "no end-of-game step ran: the answer box was not closed";
}
