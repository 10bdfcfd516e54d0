// Zombie motion and the horde strip's outline, frame by frame.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "core/game_rules.h"
#include "core/game_state.h"
#include "core/horde.h"
#include "core/screen.h"
#include "core/strip.h"
#include "effects/burst.h"
#include "game_fixture.h"
#include "platform/region.h"
#include "shaping/shape_data.h"
#include "shaping/shaping_ops.h"

// The tests set up zombie slots by hand, call MoveZombies once per frame, and compare the strip's
// outline with one built independently from the same shapes.
class Motion : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The shapes must be loaded before a test runs, since the expected outlines from
        // MakeShapeRgn are built from them.
        LoadShapes();
        // Eleven entries give slots 1 to 10, because index 0 is not used. A default slot is
        // dormant, so a test sees only the zombies it places itself.
        Zombi.assign(11, tZombi{});
        nZombiCount = 1;
    }

    // Slot 1 alive at the given place; every other slot dormant.
    tZombi& Only(int32_t nX, int32_t nDepth, int32_t nFrame, int32_t nDir) {
        // The values are X, Depth, Blast, Frame, Dir, Alive and Lives. Only slot 1 is written, and
        // the returned reference holds only until Zombi is assigned anew.
        Zombi[1] = tZombi{nX, nDepth, false, nFrame, nDir, true, 2};
        return Zombi[1];
    }

    // The strip's outline as it would be for one figure: shape nShape at (x, y) pixels.
    static std::vector<platform::RECT> FigureAt(int32_t nShape, int32_t nX, int32_t nY) {
        platform::Region figure = MakeShapeRgn(nShape);
        platform::OffsetRgn(figure, nX, nY);
        return figure.Rects();
    }

    static std::vector<platform::RECT> Outline() {
        // A strip without an outline and one with an empty outline both come back as an empty
        // list. A test that must tell them apart inspects the optional itself.
        return headless::Inspect(Strip()).outline.value_or(std::vector<platform::RECT>{});
    }
};

// A pixel is 15 twips, so Depth falls by 15 a frame: 500 - 32 * 15 = 20, then 5, then -10. The
// climb goes on while Depth is above 0, which is why it can overshoot, and the frame after that
// sets it to 0.
TEST_F(Motion, ARisingZombieClimbsOnePixelPerFrameInAFixedPoseThenStands) {
    tZombi& z = Only(3000, 500, 7, 1);
    std::vector<int32_t> depths;
    for (int nFrame = 0; nFrame < 36; ++nFrame) {
        MoveZombies();
        depths.push_back(z.Depth);
        // The pose and position are held only while the zombie is still below ground; once it is
        // up it may walk, so they are no longer checked.
        if (z.Depth > 0) {
            EXPECT_EQ(z.Frame, 7) << "rising keeps its pose";
            EXPECT_EQ(z.X, 3000) << "rising does not walk";
        }
    }
    EXPECT_EQ(depths.front(), 485);
    EXPECT_EQ(depths[31], 20);
    EXPECT_EQ(depths[32], 5);
    EXPECT_EQ(depths[33], -10) << "may dip below 0 for one frame";
    EXPECT_EQ(depths[34], 0);
    EXPECT_EQ(depths[35], 0);
}

TEST_F(Motion, TheFirstRisingFrameDrawsTheFigure32PixelsDown) {
    Only(3000, 495, 4, 0);
    MoveZombies();
    // The climb comes before the drawing: 495 - 15 = 480 twips, which is 32 pixels, and X 3000 is
    // pixel 200.
    EXPECT_EQ(Outline(), FigureAt(4, 200, 32));
    EXPECT_TRUE(headless::Inspect(Strip()).bVisible) << "shown with its first outline";
}

TEST_F(Motion, AWalkingCycleShowsTwelveOutlinesAndStepsFourPixelsBeforeOutlineZero) {
    struct Case {
        int32_t nDir;
        int32_t nStepTwips;
        int32_t nShapeBase;
    };
    // Walking right uses shapes 0 to 11 and adds 60 twips a cycle; walking left uses shapes 12 to
    // 23 and subtracts 60.
    for (const Case& c : {Case{0, 60, 0}, Case{1, -60, 12}}) {
        tZombi& z = Only(6000, 0, 11, c.nDir);
        // Frame 11 is drawn first and counted up afterwards, so shape 11 appears while Frame
        // already reads 12.
        MoveZombies();
        EXPECT_EQ(Outline(), FigureAt(c.nShapeBase + 11, 400, 0));
        EXPECT_EQ(z.Frame, 12) << "holds 12 between two frames";
        EXPECT_EQ(z.X, 6000);
        // Now 12 goes back to 0, the step is taken, shape 0 of that direction is drawn at the new
        // place, and Frame moves on to 1. Going right, 6060 / 15 puts it at pixel 404; going left,
        // 5940 / 15 gives 396.
        MoveZombies();
        EXPECT_EQ(z.X, 6000 + c.nStepTwips);
        EXPECT_EQ(Outline(), FigureAt(c.nShapeBase, (6000 + c.nStepTwips) / 15, 0));
        EXPECT_EQ(z.Frame, 1);
    }
}

TEST_F(Motion, WrapsAtTheScreenEdgesTestingBeforeTheStep) {
    struct Case {
        int32_t nX;
        int32_t nDir;
        int32_t nFrame;
        int32_t nExpectedX;
    };
    // The step is taken only at Frame 0, so the Frame 5 rows show the wrap alone and the Frame 0
    // rows show both. A zombie one twip past the right edge lands on -480 and then steps to -420;
    // stepping first would leave it at -480.
    const Case cases[] = {
        {kScreenWidth, 0, 5, kScreenWidth},   // at the edge: not yet wrapped
        {kScreenWidth + 1, 0, 5, -480},       // one twip beyond
        {kScreenWidth + 1, 0, 0, -480 + 60},  // wrapped, then its step
        {-480, 1, 5, -480},
        {-481, 1, 5, kScreenWidth},
        {-481, 1, 0, kScreenWidth - 60},
    };
    for (const Case& c : cases) {
        tZombi& z = Only(c.nX, 0, c.nFrame, c.nDir);
        MoveZombies();
        EXPECT_EQ(z.X, c.nExpectedX) << "from X " << c.nX << " Dir " << c.nDir;
    }
}

TEST_F(Motion, PixelOffsetsTruncateTowardZero) {
    // Only a slightly negative X can show this, since truncating and rounding down agree for
    // positive values.
    Only(-7, 0, 3, 0);
    MoveZombies();
    EXPECT_EQ(Outline(), FigureAt(3, 0, 0)) << "-7 \\ 15 is 0, not -1";
}

TEST_F(Motion, DormantAndRetiredSlotsNeverAddAnOutline) {
    Only(1500, 0, 2, 0);
    // Both extra slots have Alive false and differ only in Lives. They stand well away from slot
    // 1, so a figure drawn by mistake could not hide behind the expected one.
    Zombi[2] = tZombi{4500, 0, false, 2, 0, false, 2};  // dormant
    Zombi[3] = tZombi{7500, 0, false, 2, 0, false, 0};  // retired
    MoveZombies();
    EXPECT_EQ(Outline(), FigureAt(2, 100, 0));
}

TEST_F(Motion, TheStripsOutlineIsTheUnionOfAllFigures) {
    Only(1500, 0, 2, 0);
    // This figure is drawn although nZombiCount is 1: MoveZombies goes by Alive, not by the count.
    // Walking left at Frame 5 gives shape 12 + 5 = 17, X 1600 / 15 truncates to 106, and Depth 150
    // climbs to 135, which is 9 pixels.
    Zombi[2] = tZombi{1600, 150, false, 5, 1, true, 2};
    MoveZombies();
    platform::Region expected = MakeShapeRgn(2);
    platform::OffsetRgn(expected, 100, 0);
    platform::Region second = MakeShapeRgn(17);
    platform::OffsetRgn(second, 106, 9);
    platform::CombineRgn(expected, expected, second, platform::RGN_OR);
    EXPECT_EQ(Outline(), expected.Rects());
}

TEST_F(Motion, NoRegionOutlivesItsFrame) {
    for (int32_t i = 1; i <= 10; ++i) {
        // Depths of 0, 200 and 400 and both directions mix walkers with risers, so the regions of
        // every kind of figure are counted.
        Zombi[i] = tZombi{i * 1400, (i % 3) * 200, false, i % 12, i % 2, true, 2};
    }
    MoveZombies();  // from now on the strip owns its one outline
    const int64_t nBaseline = platform::LiveRegionCount();
    // Fifty frames are enough for the deepest zombies to finish rising, since 400 twips at 15 a
    // frame take 27, so the count also covers the change from rising to walking.
    for (int nFrame = 0; nFrame < 50; ++nFrame) {
        MoveZombies();
        EXPECT_EQ(platform::LiveRegionCount(), nBaseline) << "frame " << nFrame;
    }
}

TEST_F(Motion, TheEndOfAnExplosionPlacesTheZombieAfreshAndTakesALife) {
    tZombi& z = Only(3000, 0, 4, 0);
    z.Blast = true;
    z.Lives = 1;
    bAnswered = true;
    oBurst.RGNBarnInit(3240, kStripTop + 247.0, 50, platform::RGB(255, 0, 0), -3, 0, 360);
    int nFrames = 0;
    // MoveZombies plays the burst and clears Blast when it ends. The limit of 100 turns a burst
    // that never ends into a failure instead of a hang.
    while (z.Blast && nFrames < 100) {
        MoveZombies();
        ++nFrames;
        if (z.Blast) {
            EXPECT_FALSE(headless::Inspect(Strip()).outline) << "an exploding zombie draws nothing";
        }
    }
    ASSERT_FALSE(z.Blast);
    EXPECT_LE(nFrames, 64);
    EXPECT_EQ(z.Depth, 495);
    // The last life is used up but the zombie stays alive; it is retired only by an explosion that
    // finds Lives already at 0.
    EXPECT_EQ(z.Lives, 0);
    EXPECT_TRUE(z.Alive);
    // ChooseSpeaker does nothing while bAnswered is set, so the end of the burst must clear it for
    // the next turn to begin.
    EXPECT_FALSE(bAnswered);
    EXPECT_FALSE(bGameOver);
}

// X, then Frame, then Dir, one draw each: the draws 0.5, 0.99, 0.6 give X 7680,
// Frame 11, Dir 1; any other order gives another zombie.
TEST_F(Motion, AfterItsExplosionAZombieIsPlacedAfreshInTheDrawOrder) {
    struct Case {
        int32_t nLives;
        int32_t nLivesAfter;
        bool bAliveAfter;
    };
    // A zombie survives as many explosions as it has Lives and is retired by the next, so one
    // starting with 2 goes at its third. The retired one is placed afresh like the others.
    for (const Case& c : {Case{2, 1, true}, Case{1, 0, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.nLives);
        tZombi& z = Only(3000, 0, 4, 0);
        z.Blast = true;
        z.Lives = c.nLives;
        bAnswered = true;
        headless::ScriptRandom({0.5f, 0.99f, 0.6f});
        // Called directly, without playing a burst, so the three scripted draws go to the
        // placement.
        EndExplosion(1, ScreenNow());
        EXPECT_EQ(std::tie(z.X, z.Frame, z.Dir, z.Depth), std::make_tuple(7680, 11, 1, 495));
        EXPECT_FALSE(z.Blast);
        EXPECT_FALSE(bAnswered);
        EXPECT_EQ(z.Lives, c.nLivesAfter);
        EXPECT_EQ(z.Alive, c.bAliveAfter);
    }
}

TEST_F(Motion, TheLastZombiesThirdExplosionWinsTheGame) {
    tZombi& z = Only(3000, 0, 4, 0);
    z.Blast = true;
    z.Lives = 0;
    bAnswered = true;
    // The strip is shown first so that the last check proves it was hidden on the way to the win,
    // not that it never appeared.
    Strip().Show();
    oBurst.RGNBarnInit(3240, kStripTop + 247.0, 50, platform::RGB(255, 0, 0), -3, 0, 360);
    for (int nFrame = 0; nFrame < 100 && !bGameOver; ++nFrame) {
        MoveZombies();
    }
    EXPECT_FALSE(z.Alive);
    EXPECT_EQ(z.Lives, 0);
    EXPECT_TRUE(bWin);
    EXPECT_TRUE(bGameOver);
    EXPECT_FALSE(headless::Inspect(Strip()).bVisible);
}

TEST_F(Motion, TheStripHiddenByAHitReturnsWithTheFirstFigureAfterTheBurst) {
    tZombi& z = Only(3000, 0, 4, 0);
    z.Blast = true;
    bAnswered = true;
    oBurst.RGNBarnInit(3240, kStripTop + 247.0, 50, platform::RGB(255, 0, 0), -3, 0, 360);
    // Hidden by hand, as a hit would leave it. It must stay hidden through the frame that ends the
    // burst, because nothing is drawn until the next one.
    Strip().Hide();
    while (z.Blast) {
        MoveZombies();
        EXPECT_FALSE(headless::Inspect(Strip()).bVisible);
    }
    MoveZombies();  // climbing out again at Depth 495
    EXPECT_TRUE(headless::Inspect(Strip()).bVisible);
}

// A frame in which a burst plays yields once, with the burst's and the strip's
// outlines of that frame both set, also when the exploding zombie is the only one
// left (the menu must still open during its burst).
TEST_F(Motion, ABurstsFrameYieldsOnceAfterBothOutlinesAreSet) {
    struct Case {
        const char* sWhat;
        bool bAnotherWalks;
    };
    for (const Case& c : {Case{"another zombie walks", true}, Case{"the only one left", false}}) {
        SCOPED_TRACE(c.sWhat);
        // Clears slot 2, which the first case filled; otherwise the second case would not have the
        // exploding zombie alone.
        Zombi.assign(11, tZombi{});
        Zombi[1] = tZombi{3000, 0, true, 4, 0, true, 2};
        if (c.bAnotherWalks) {
            Zombi[2] = tZombi{9000, 0, false, 4, 1, true, 2};
        }
        bAnswered = true;
        oBurst.RGNBarnInit(3240, kStripTop + 247.0, 50, platform::RGB(255, 0, 0), -3, 0, 360);
        // The strip's counter carries over from one case to the next, so only the difference from
        // here on is compared.
        const int64_t nStripOutlinesBefore = headless::Inspect(Strip()).nOutlineCount;
        int64_t nFrames = 0;
        std::vector<std::pair<int64_t, int64_t>> outlinesAtYield;  // burst's, strip's
        // Runs inside the yield and records what is set at that very moment; reading the counts
        // after MoveZombies returned could not show whether the outlines came before the yield. A
        // missing burst window is recorded as -1.
        OnEveryYield([&] {
            const tBurstWindow* canvas = oBurst.Canvas();
            outlinesAtYield.emplace_back(
                canvas ? headless::Inspect(*canvas).nOutlineCount : -1,
                headless::Inspect(Strip()).nOutlineCount - nStripOutlinesBefore);
        });
        while (Zombi[1].Blast) {
            ASSERT_LT(nFrames, 64);
            const int64_t nYields = headless::YieldCount();
            MoveZombies();
            ++nFrames;
            ASSERT_EQ(headless::YieldCount(), nYields + 1) << "frame " << nFrames;
            const auto [nBurst, nStrip] = outlinesAtYield.back();
            // The frame that ends the burst also removes its window, so there is no count to
            // compare then.
            if (Zombi[1].Blast) {
                EXPECT_EQ(nBurst, nFrames) << "the burst's outline of this frame is set";
            }
            // The strip gets one new outline per frame while another zombie walks, and none when
            // the exploding one is alone.
            EXPECT_EQ(nStrip, c.bAnotherWalks ? nFrames : 0) << "and the strip's";
        }
        EXPECT_EQ(outlinesAtYield.back().first, -1) << "the last frame's yield: the window is gone";
        // The callback refers to local variables of this case, so it must be removed before they
        // go out of scope.
        OnEveryYield(nullptr);
    }
}
