// The endurance scenario (twenty zombies, bursts recurring) for 20,000 frames, a
// little over 20 minutes of play: no frame leaves a region behind, the game goes
// on, and the heap in use stays flat once the first frames have warmed it up.
#include <gtest/gtest.h>

#include "endurance_scenario.h"

TEST(Endurance, TwentyThousandFramesLeaveNothingBehind) {
    constexpr int64_t kFrames = 20'000;
    const endurance::tReport report = endurance::Run(kFrames, 500);

    EXPECT_FALSE(report.bGameOver);
    EXPECT_EQ(report.nFrames, kFrames);
    EXPECT_GT(report.nBursts, 100) << "bursts should recur all through the run";
    EXPECT_EQ(report.nFramesLeavingRegions, 0)
        << "first at frame " << report.nFirstFrameLeavingRegions << ", up to "
        << report.nMostLeftOver << " regions beyond the windows' outlines";
    EXPECT_LT(endurance::Growth(report, 2'000, &endurance::tSample::nHeapBytes), 64 * 1024);
}
