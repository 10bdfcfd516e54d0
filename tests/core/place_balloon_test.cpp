// The balloon keeps beside its speaker as it walks, and jumps with it at the edges.
#include <gtest/gtest.h>

#include "balloon/balloon_centre.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "core/game_state.h"
#include "core/speaker_balloon.h"
#include "core/strip.h"
#include "game_fixture.h"

class PlaceBalloonTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Zombi.assign(11, tZombi{});
        nZombiCount = 1;
        nBalloonWidth = 1440;
        Strip().Move(0, kStripTop, kScreenWidth, 495);
    }
    struct Lefts {
        int32_t nL, nC, nR;
        friend bool operator==(const Lefts&, const Lefts&) = default;
    };
    static Lefts Now() {
        return {BalloonLeft().Left(), BalloonCentre().Left(), BalloonRight().Left()};
    }
};

// A speaker on either side of its balloon, in the middle of the strip and at
// both edges of where its balloon has room.
struct tStand {
    int32_t nDir;
    int32_t nX;
};

class PlaceBalloonShown : public PlaceBalloonTest, public ::testing::WithParamInterface<tStand> {};

TEST_P(PlaceBalloonShown, InTheFrameOfShowingItMovesNothing) {
    const tStand& c = GetParam();
    Zombi[1] = tZombi{c.nX, 0, false, 3, c.nDir, true, 2};
    ChooseSpeaker();
    ASSERT_EQ(nSpeaker, 1);
    const Lefts shown = Now();
    PlaceBalloon();
    EXPECT_EQ(Now(), shown) << "Dir " << c.nDir << " at " << c.nX;
}

INSTANTIATE_TEST_SUITE_P(SidesAndEdges, PlaceBalloonShown,
                         ::testing::Values(tStand{0, 7000}, tStand{0, 0},
                                           tStand{0, GameFixture::kScreenWidth - 1441},
                                           tStand{1, 7000}, tStand{1, 1441},
                                           tStand{1, GameFixture::kScreenWidth}));

// A speaker that stepped on, or wrapped at a screen edge, since its balloon showed.
struct tStep {
    int32_t nDir;
    int32_t nNewX;
};

class PlaceBalloonFollowing : public PlaceBalloonTest,
                              public ::testing::WithParamInterface<tStep> {};

TEST_P(PlaceBalloonFollowing, FollowsTheSpeakerOnItsWalkingSideEdgeToEdge) {
    const tStep& c = GetParam();
    Zombi[1] = tZombi{7000, 0, false, 3, c.nDir, true, 2};
    ChooseSpeaker();
    ASSERT_EQ(nSpeaker, 1);
    Zombi[1].X = c.nNewX;
    PlaceBalloon();
    const Lefts now = Now();
    EXPECT_EQ(now.nC, now.nL + BalloonLeft().Width());
    EXPECT_EQ(now.nR, now.nC + BalloonCentre().Width());
    if (c.nDir == 0) {
        EXPECT_EQ(now.nL, c.nNewX + 480) << "starts at the figure's right edge";
    } else {
        EXPECT_EQ(now.nR + BalloonRight().Width(), c.nNewX) << "ends at the figure's left edge";
    }
}

INSTANTIATE_TEST_SUITE_P(StepsAndWraps, PlaceBalloonFollowing,
                         ::testing::Values(tStep{0, 7060}, tStep{0, -480}, tStep{1, 6940},
                                           tStep{1, GameFixture::kScreenWidth}));

TEST_F(PlaceBalloonTest, WithNobodySpeakingChangesNothing) {
    Zombi[1] = tZombi{7000, 0, false, 3, 0, true, 2};
    ChooseSpeaker();
    const Lefts shown = Now();
    nSpeaker = -1;  // as a timeout leaves it, the pieces still shown
    Zombi[1].X = 9000;
    PlaceBalloon();
    EXPECT_EQ(Now(), shown);
}
