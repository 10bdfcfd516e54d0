// A burst's window from loading to closing, and the calls that must never hurt.
#include <cstdlib>

#include "burst_fixture.h"
#include "platform/clock.h"

namespace burst_test {
namespace {

TEST_F(Burst, EndingIsHarmlessBeforeAnyBurstTwiceAndAfterTheEnd) {
    burst.RGNBarnEnd();
    burst.RGNBarnEnd();
    const int64_t nYields = YieldCount();
    EXPECT_FALSE(burst.RGNBarnMove(true));  // nothing to draw
    EXPECT_EQ(YieldCount(), nYields + 1);

    StartGameBurst(0, platform::RGB(0, 0, 12));  // two frames at most
    while (burst.RGNBarnMove(true)) {
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(burst.RGNBarnMove(true));
        burst.RGNBarnEnd();
    }
    EXPECT_FALSE(Window());
    EXPECT_TRUE(LiveForms().empty());
}

// Ended early (the game's closing steps do that), the particles fly on unseen and
// the window steps do nothing until none is left.
TEST_F(Burst, EndedMidwayTheParticlesRunOutWithoutAWindow) {
    StartGameBurst();
    ASSERT_TRUE(burst.RGNBarnMove(true));
    burst.RGNBarnEnd();
    EXPECT_FALSE(Window());
    int nCalls = 0;
    while (burst.RGNBarnMove(true)) {
        ASSERT_LT(++nCalls, 64);
        EXPECT_FALSE(Window());
    }
    EXPECT_FALSE(Window());
}

TEST_F(Burst, EveryBurstHasANewWindowAndTheOldOneIsGone) {
    StartGameBurst();
    ASSERT_TRUE(burst.RGNBarnMove(true));
    const tBurstWindow* first = burst.Canvas();
    StartGameBurst();
    ASSERT_EQ(FormsCaptioned("Form2").size(), 1u);
    EXPECT_NE(burst.Canvas(), first);
    EXPECT_EQ(FormsCaptioned("Form2").front(), burst.Canvas());
    EXPECT_FALSE(Window()->bVisible);
    EXPECT_FALSE(Window()->outline);
}

TEST_F(Burst, DestroyingTheObjectClosesItsWindow) {
    {
        tBurst other;
        other.RGNBarnInit(kCentreX, kCentreY, 50, kRed, -3, 0, 360);
        ASSERT_TRUE(other.RGNBarnMove(true));
        ASSERT_TRUE(Window());
    }
    EXPECT_FALSE(Window());
}

// A frame whose outline cannot be set goes on; the window waits for an outline
// before it shows, so it never covers the screen whole.
TEST_F(Burst, AFailedOutlineIsSkippedAndTheWindowShowsWithTheNextOne) {
    StartGameBurst();
    FailNextSetWindowRgn();
    EXPECT_TRUE(burst.RGNBarnMove(true));
    EXPECT_FALSE(Window()->bVisible);
    EXPECT_FALSE(Window()->outline);
    EXPECT_TRUE(burst.RGNBarnMove(true));
    EXPECT_TRUE(Window()->bVisible);
    EXPECT_TRUE(Window()->outline);
}

// Handlers run at the frame's one yield, after its outline is set, and in the last
// frame after the window is gone.
TEST_F(Burst, YieldsOnceAtTheVeryEndOfEveryFrame) {
    ScriptRandom(SparkDraws(46, 0.5f, 0.5f, 0.5f, 0.999f));  // 23 frames
    StartGameBurst(0);
    int64_t nOutlinesAtYield = -1;
    bool bWindowAtYield = false;
    SetYieldHook([&] {
        const auto window = Window();
        bWindowAtYield = window.has_value();
        nOutlinesAtYield = window ? window->nOutlineCount : -1;
    });
    int64_t nCalls = 0;
    const int64_t nYields = YieldCount();
    while (burst.RGNBarnMove(true)) {
        ++nCalls;
        EXPECT_EQ(nOutlinesAtYield, nCalls);
        EXPECT_EQ(YieldCount(), nYields + nCalls);
    }
    EXPECT_EQ(nCalls, 23);
    EXPECT_FALSE(bWindowAtYield);
    EXPECT_EQ(YieldCount(), nYields + nCalls + 1);
}

// The game's burst outlives main; closing it at exit must not trip over a window
// system that is already gone.
TEST(GameBurstAtExit, ARunningBurstClosesCleanly) {
    EXPECT_EXIT(
        {
            oBurst.RGNBarnInit(kCentreX, kCentreY, 50, kRed, -3, 0, 360);
            oBurst.RGNBarnMove(true);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace burst_test
