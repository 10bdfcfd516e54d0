// A burst frame by frame: where the squares are, how big, in which colour, and
// when the burst is over.
#include <cmath>
#include <string>
#include <vector>

#include "burst_fixture.h"
#include "platform/region.h"

namespace burst_test {
namespace {

// The outline is exactly one square of nSide pixels at (nLeft, nTop).
void ExpectOneSquare(const FormState& window, int32_t nLeft, int32_t nTop, int32_t nSide) {
    ASSERT_TRUE(window.outline);
    EXPECT_EQ(*window.outline,
              (std::vector{platform::RECT{nLeft, nTop, nLeft + nSide, nTop + nSide}}));
}

TEST_F(Burst, TheFirstFrameDrawsEverySquareOnTheBurstPointAndShowsTheWindow) {
    StartGameBurst();
    EXPECT_TRUE(burst.RGNBarnMove(true));

    const auto window = Window();
    ASSERT_TRUE(window && window->outline);
    EXPECT_TRUE(window->bVisible);
    EXPECT_EQ(window->nOutlineCount, 1);
    // 1 to 3 pixels each, all with their top-left on pixel (512, 333).
    const platform::RECT bound = window->outline->front();
    EXPECT_EQ(window->outline->size(), 1u);
    EXPECT_EQ(bound.left, 512);
    EXPECT_EQ(bound.top, 333);
    EXPECT_EQ(bound.right - bound.left, bound.bottom - bound.top);
    EXPECT_GE(bound.right - bound.left, 1);
    EXPECT_LE(bound.right - bound.left, 3);
    // The last particle in slot order gives the window its colour.
    EXPECT_EQ(window->nBackColor, platform::RGB(255 - burst.Spark(46).FadeStep, 0, 0));
}

struct tSizeCase {
    int32_t nSize;
    std::vector<float> frameDraws;  // the draws a sparkling size takes, one a frame
    std::vector<int32_t> sides;     // the square's side in pixels, frame by frame
};

class SquareSize : public Burst, public ::testing::WithParamInterface<tSizeCase> {};

TEST_P(SquareSize, FollowsTheParticleFrameByFrame) {
    const tSizeCase& c = GetParam();
    std::vector<float> draws = SparkDraws(1, 0.5f, 0.5f, 0, 0);
    draws.insert(draws.end(), c.frameDraws.begin(), c.frameDraws.end());
    ScriptRandom(draws);
    burst.RGNBarnInit(kCentreX, kCentreY, 1, kRed, c.nSize, 90, 90);
    for (size_t nFrame = 0; nFrame < c.sides.size(); ++nFrame) {
        ASSERT_TRUE(burst.RGNBarnMove(true));
        const tSpark& spark = burst.Spark(1);
        SCOPED_TRACE("frame " + std::to_string(nFrame + 1));
        ExpectOneSquare(*Window(), static_cast<int32_t>(std::nearbyint(spark.PosX)) / 15,
                        static_cast<int32_t>(std::nearbyint(spark.PosY)) / 15, c.sides[nFrame]);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SquareSize,
                         ::testing::Values(tSizeCase{0, {}, {1, 1, 1, 1, 1, 1}},
                                           tSizeCase{2, {}, {3, 3, 3, 3, 3, 3}},
                                           tSizeCase{-1, {0.9f, 0.5f, 0}, {1, 1, 1}},
                                           tSizeCase{-3, {0, 0.5f, 0.9f, 0.4f}, {1, 2, 3, 2}}),
                         [](const auto& info) {
                             return "Size" + std::to_string(info.index) + "_" +
                                    (info.param.nSize < 0 ? "minus" : "") +
                                    std::to_string(std::abs(info.param.nSize));
                         });

// Degrees become radians with pi taken as 3.14; the pull adds 5 T^2 downwards;
// Time steps after the place is taken, so the first frame is at the burst point.
TEST_F(Burst, AParticleFliesAlongItsDirectionAndSags) {
    for (int32_t nAngle : {0, 90, 180, 270}) {
        Reset();
        StartOne(kCentreX, kCentreY, nAngle, 0);  // 75 twips per unit of Time
        const double theta = nAngle / 57.32484076433;
        for (int nFrame = 1; nFrame <= 60; ++nFrame) {
            ASSERT_TRUE(burst.RGNBarnMove(true));
            const double t = 0.15 * (nFrame - 1);
            const tSpark& spark = burst.Spark(1);
            EXPECT_NEAR(spark.PosX, kCentreX + std::sin(theta) * 75 * t, 1e-9) << nAngle;
            EXPECT_NEAR(spark.PosY, kCentreY + std::cos(theta) * 75 * t + 5 * t * t, 1e-9)
                << nAngle;
        }
    }
}

// With bAlpha the window darkens with the particles; without, it keeps the start
// colour. Either way they live as long as their colour lasts: fade step 8 takes
// 255 to 7 in 31 frames, and the 32nd call finds nothing left to draw.
TEST_F(Burst, TheWindowTakesTheFadedOrTheStartColourWhileTheParticlesFade) {
    for (bool bAlpha : {true, false}) {
        Reset();
        ScriptRandom(SparkDraws(46, 0.5f, 0.5f, 0.5f, 0.5f));
        StartGameBurst(0);
        for (int nFrame = 1; nFrame <= 31; ++nFrame) {
            ASSERT_TRUE(burst.RGNBarnMove(bAlpha)) << bAlpha << " frame " << nFrame;
            const int32_t nExpected = bAlpha ? platform::RGB(255 - 8 * nFrame, 0, 0) : kRed;
            EXPECT_EQ(Window()->nBackColor, nExpected) << bAlpha << " frame " << nFrame;
        }
        EXPECT_FALSE(burst.RGNBarnMove(bAlpha)) << bAlpha;
        EXPECT_FALSE(Window()) << bAlpha;
    }
}

// A red particle draws for ceil(255 / FadeStep) - 1 frames: 63 for step 4, 23 for
// step 11. Each frame leaves no region behind but the window's outline.
TEST_F(Burst, ARedBurstEndsByItsSixtyFourthCallLeavingNoRegionBehind) {
    for (auto [rFade, nLastCall] : {std::pair{0.0f, 64}, std::pair{0.999f, 24}}) {
        Reset();
        const int64_t nBaseline = platform::LiveRegionCount();
        ScriptRandom(SparkDraws(46, 0.5f, 0.5f, 0.5f, rFade));
        StartGameBurst(0);
        for (int nCall = 1; nCall < nLastCall; ++nCall) {
            ASSERT_TRUE(burst.RGNBarnMove(true)) << "call " << nCall;
            EXPECT_EQ(platform::LiveRegionCount(), nBaseline + 1) << "call " << nCall;
        }
        EXPECT_FALSE(burst.RGNBarnMove(true)) << "call " << nLastCall;
        EXPECT_EQ(platform::LiveRegionCount(), nBaseline);
        EXPECT_FALSE(Window());
    }
}

TEST_F(Burst, ABlackBurstIsOverAtItsFirstCallWithoutEverShowing) {
    StartGameBurst(-3, platform::RGB(0, 0, 0));
    EXPECT_FALSE(burst.RGNBarnMove(true));
    EXPECT_FALSE(Window());
    EXPECT_EQ(burst.Canvas(), nullptr);
}

struct tPlaceCase {
    double x, y;
    bool bLive;  // still drawing after the first frame
};

class BurstPoint : public Burst, public ::testing::WithParamInterface<tPlaceCase> {};

// Left of or above the screen, beyond its size, or beyond what single precision
// holds, every particle is retired at once. The band below the taskbar's top is
// still on the screen, and the screen's edge is compared in single precision.
TEST_P(BurstPoint, OffTheScreenEveryParticleRetiresInTheFirstFrame) {
    const tPlaceCase& c = GetParam();
    burst.RGNBarnInit(c.x, c.y, 50, kRed, -3, 0, 360);
    EXPECT_EQ(burst.RGNBarnMove(true), c.bLive);
    EXPECT_EQ(Window().has_value(), c.bLive);
    for (int32_t nSlot = 1; nSlot <= 46; ++nSlot) {
        EXPECT_EQ(burst.Spark(nSlot).InUse, c.bLive) << nSlot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, BurstPoint,
    ::testing::Values(tPlaceCase{-1, kCentreY, false}, tPlaceCase{kCentreX, -0.5, false},
                      tPlaceCase{15361, kCentreY, false}, tPlaceCase{kCentreX, 11521, false},
                      tPlaceCase{1e39, kCentreY, false}, tPlaceCase{kCentreX, -1e300, false},
                      tPlaceCase{NAN, kCentreY, false}, tPlaceCase{15360, 11520, true},
                      tPlaceCase{15360.0004, kCentreY, true}, tPlaceCase{0, 11100, true}));

// Slot 2 flies left off the screen in the second frame: it draws nothing, but its
// faded colour is the last one the window gets in that frame.
TEST_F(Burst, AParticleJustOffTheScreenStillColoursTheWindow) {
    std::vector<float> draws = SparkDraws(1, 0.5f, 0.5f, 0, 0);              // slot 1: fade step 4
    const std::vector<float> second = SparkDraws(1, 0.5f, 0.5f, 0, 0.999f);  // 11
    draws.insert(draws.end(), second.begin(), second.end());
    ScriptRandom(draws);
    burst.RGNBarnInit(10, kCentreY, 2, kRed, 0, 90, 448);  // directions 90 and 270
    ASSERT_EQ(burst.Spark(2).Angle, 270);

    ASSERT_TRUE(burst.RGNBarnMove(true));
    EXPECT_EQ(Window()->nBackColor, platform::RGB(255 - 11, 0, 0));
    ASSERT_TRUE(burst.RGNBarnMove(true));
    EXPECT_FALSE(burst.Spark(2).InUse);
    EXPECT_EQ(Window()->nBackColor, platform::RGB(255 - 22, 0, 0));
    ExpectOneSquare(*Window(), static_cast<int32_t>(std::nearbyint(burst.Spark(1).PosX)) / 15, 333,
                    1);
    ASSERT_TRUE(burst.RGNBarnMove(true));
    EXPECT_EQ(Window()->nBackColor, platform::RGB(255 - 12, 0, 0));
}

}  // namespace
}  // namespace burst_test
