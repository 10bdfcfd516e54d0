// How a burst lays out its particles and its window.
#include <vector>

#include "burst_fixture.h"

namespace burst_test {
namespace {

// Each test scripts the random draws first, because a burst uses them up while it is being set up,
// and then compares the slots of `burst` with values worked out by hand. A particle takes four
// draws in order: two for its angle, one for its speed and one for its fade. The first test covers
// the whole game burst and its window; the parameterised one narrows the arc to a single particle,
// so that each draw's effect shows alone.
TEST_F(Burst, TheGameBurstHasFortySixParticlesEightDegreesApartAndFourEmptySlots) {
    ScriptRandom(SparkDraws(46, 0.5f, 0.5f, 0.5f, 0.5f));  // no jitter
    const int64_t nRandomizes = RandomizeCount();
    StartGameBurst();

    // Counted from before the start, so that only the burst's own single reseed matters.
    EXPECT_EQ(RandomizeCount(), nRandomizes + 1);
    ASSERT_EQ(burst.SparkCount(), 50);
    for (int32_t nSlot = 1; nSlot <= 46; ++nSlot) {
        const tSpark& spark = burst.Spark(nSlot);
        EXPECT_TRUE(spark.InUse) << nSlot;
        // 46 particles leave 45 gaps of 8 degrees, so the first and last point the same way.
        EXPECT_EQ(spark.Angle, 8 * (nSlot - 1)) << nSlot;  // 0, 8, ..., 352, 360
        EXPECT_EQ(spark.StartX, kCentreX);
        EXPECT_EQ(spark.StartY, kCentreY);
        EXPECT_EQ(spark.Time, 0);
        EXPECT_EQ(spark.Speed, (0.5 * 14 + 5) * 15);
        EXPECT_EQ(spark.FadeStep, 8);
        EXPECT_EQ(spark.Size, -3);
    }
    for (int32_t nSlot = 47; nSlot <= 50; ++nSlot) {
        EXPECT_FALSE(burst.Spark(nSlot).InUse) << nSlot;
    }

    // Loaded, not shown: the whole screen down to the taskbar's top (738 pixels).
    const auto window = Window();
    // An assertion, not an expectation: the lines below dereference the optional.
    ASSERT_TRUE(window);
    EXPECT_EQ(window->style, platform::FormStyle::Borderless);
    EXPECT_TRUE(window->bAutoRedraw);
    EXPECT_EQ((std::array{window->nLeft, window->nTop, window->nWidth, window->nHeight}),
              (std::array{0, 0, 1024 * 15, 738 * 15}));
    EXPECT_FALSE(window->bVisible);
    EXPECT_FALSE(window->outline);
}

struct tDrawCase {
    int32_t nAngle;  // SAngle = EAngle: a single particle
    float r1, r2, rSpeed, rFade;
    // The angle plus 30 x r1 minus 30 x r2, not wrapped at 360: 360 + 22.5 - 7.5 = 375.
    int32_t nExpectedAngle;
    // In twips, (rSpeed x 14 + 5) x 15: a draw of 0 gives 75, 0.5 gives 180.
    double nExpectedSpeed;
    int32_t nExpectedFadeStep;
};

class ParticleDraws : public Burst, public ::testing::WithParamInterface<tDrawCase> {};

TEST_P(ParticleDraws, JitterSpeedAndFadeComeFromTheirDraws) {
    const tDrawCase& c = GetParam();
    ScriptRandom({c.r1, c.r2, c.rSpeed, c.rFade});
    burst.RGNBarnInit(kCentreX, kCentreY, 3, platform::RGB(10, 20, 30), 0, c.nAngle, c.nAngle);

    const tSpark& spark = burst.Spark(1);
    EXPECT_TRUE(spark.InUse);
    EXPECT_FALSE(burst.Spark(2).InUse);
    EXPECT_FALSE(burst.Spark(3).InUse);
    EXPECT_EQ(spark.Angle, c.nExpectedAngle);
    EXPECT_DOUBLE_EQ(spark.Speed, c.nExpectedSpeed);
    EXPECT_EQ(spark.FadeStep, c.nExpectedFadeStep);
    EXPECT_EQ((std::array{spark.Red, spark.Green, spark.Blue}), (std::array{10, 20, 30}));
    EXPECT_EQ(spark.Color, platform::RGB(10, 20, 30));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleDraws,
    ::testing::Values(
        // 1 + 7.5 and 3 + 7.5 round to the even neighbour.
        tDrawCase{1, 0.25f, 0, 0, 0, 8, 75, 4}, tDrawCase{3, 0.25f, 0, 0, 0, 10, 75, 4},
        // The second draw turns the other way; the slowest and fastest particles.
        tDrawCase{100, 0, 0.5f, 0.999f, 0.999f, 85, (0.999f * 14.0 + 5) * 15, 11},
        tDrawCase{360, 0.75f, 0.25f, 0.5f, 0.5f, 375, 180, 8}));

}  // namespace
}  // namespace burst_test
