// Who speaks: the lowest-numbered standing zombie with room for its balloon.
#include <gtest/gtest.h>

#include "balloon/balloon_centre.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "core/game_state.h"
#include "core/speaker_balloon.h"
#include "core/strip.h"
#include "game_fixture.h"

class Speaker : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Zombi.assign(11, tZombi{});
        nBalloonWidth = 1440;
        Strip().Move(0, kStripTop, kScreenWidth, 495);
    }
    void Put(int32_t i, int32_t nX, int32_t nDepth, int32_t nDir, bool bAlive = true) {
        Zombi[i] = tZombi{nX, nDepth, false, 0, nDir, bAlive, 2};
    }
};

struct tRoom {
    const char* sWhat;
    int32_t nX;
    int32_t nDir;
    int32_t nExpectedSpeaker;
};

// One zombie alone on the strip, standing at each edge of the room test.
class SpeakerRoom : public Speaker, public ::testing::WithParamInterface<tRoom> {};

TEST_P(SpeakerRoom, TheRoomTestIsStrictOnBothSides) {
    const tRoom& c = GetParam();
    nZombiCount = 1;
    Put(1, c.nX, 0, c.nDir);
    ChooseSpeaker();
    EXPECT_EQ(nSpeaker, c.nExpectedSpeaker) << c.sWhat;
    EXPECT_EQ(sWord.empty(), c.nExpectedSpeaker == -1) << c.sWhat;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SpeakerRoom,
    ::testing::Values(tRoom{"left-walker exactly at the balloon width", 1440, 1, -1},
                      tRoom{"left-walker one twip further", 1441, 1, 1},
                      tRoom{"right-walker exactly at screen width - balloon width",
                            GameFixture::kScreenWidth - 1440, 0, -1},
                      tRoom{"right-walker one twip less", GameFixture::kScreenWidth - 1441, 0, 1},
                      tRoom{"right-walker near the left edge", 0, 0, 1},
                      tRoom{"left-walker near the right edge", GameFixture::kScreenWidth, 1, 1}));

TEST_F(Speaker, TheLowestQualifyingSlotSpeaksAndItsBalloonAnchorsOnItsWalkingSide) {
    nZombiCount = 4;
    Put(1, 5000, 30, 0);  // still rising
    Put(2, 1000, 0, 1);   // no room on its left
    Put(3, 6000, 0, 1);   // qualifies, balloon on its left
    Put(4, 2000, 0, 0);   // qualifies too, but a higher slot
    ChooseSpeaker();
    EXPECT_EQ(nSpeaker, 3);
    EXPECT_EQ(sWord.size(), 6u) << "two kanji in UTF-8";
    // The right end piece of the balloon ends at the speaker's left edge.
    EXPECT_TRUE(headless::Inspect(BalloonLeft()).bVisible);
}

// One zombie alone on the strip, walking each way.
class SpeakerWalking : public Speaker, public ::testing::WithParamInterface<int32_t> {};

// The balloon's bottom is the strip's top edge plus the speaker's Depth (0), from
// the first balloon of a run on.
TEST_P(SpeakerWalking, TheBalloonSitsOnTheStripsTopEdgeBesideTheSpeaker) {
    const int32_t nDir = GetParam();
    nZombiCount = 1;
    Put(1, 6000, 0, nDir);
    for (const char* sBalloon : {"first", "second"}) {
        SCOPED_TRACE(sBalloon);
        nSpeaker = -1;  // the previous turn is over
        ChooseSpeaker();
        ASSERT_EQ(nSpeaker, 1);
        const headless::FormState left = headless::Inspect(BalloonLeft());
        const headless::FormState centre = headless::Inspect(BalloonCentre());
        const headless::FormState right = headless::Inspect(BalloonRight());
        EXPECT_EQ(left.nTop, kStripTop - 270);
        EXPECT_EQ(right.nTop, kStripTop - 270);
        EXPECT_EQ(centre.nTop, kStripTop - 270 + 10);
        if (nDir == 0) {
            EXPECT_EQ(left.nLeft, 6000 + 480) << "starts at the figure's right edge";
        } else {
            EXPECT_EQ(right.nLeft + right.nWidth, 6000) << "ends at its left edge";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, SpeakerWalking, ::testing::Values(0, 1));

TEST_F(Speaker, NothingHappensWhileSomeoneSpeaksOrABurstPlays) {
    nZombiCount = 2;
    Put(1, 5000, 0, 0);
    Put(2, 6000, 0, 0);
    for (int nGuard = 0; nGuard < 2; ++nGuard) {
        nSpeaker = nGuard == 0 ? 2 : -1;
        bAnswered = nGuard == 1;
        const int64_t nSeeds = headless::RandomizeCount();
        ChooseSpeaker();
        EXPECT_EQ(nSpeaker, nGuard == 0 ? 2 : -1);
        EXPECT_EQ(headless::RandomizeCount(), nSeeds);
    }
}

TEST_F(Speaker, WithNobodyStandingItReturnsBeforeReseeding) {
    nZombiCount = 3;
    Put(1, 5000, 15, 0);
    Put(2, 6000, 300, 1);
    Put(3, 7000, 0, 0, false);  // the quick scan sees Depth only; the main scan needs Alive
    const int64_t nSeeds = headless::RandomizeCount();
    Zombi[3].Depth = 495;
    ChooseSpeaker();
    EXPECT_EQ(headless::RandomizeCount(), nSeeds);
    EXPECT_EQ(nSpeaker, -1);

    Zombi[3].Depth = 0;  // a retired slot standing at 0: re-seeds, but nobody qualifies
    ChooseSpeaker();
    EXPECT_EQ(headless::RandomizeCount(), nSeeds + 1);
    EXPECT_EQ(nSpeaker, -1);
}

TEST_F(Speaker, OnlySlotsInPlayAreScannedAndNeverPastTheTable) {
    Put(1, 5000, 0, 0);
    nZombiCount = 0;
    ChooseSpeaker();
    EXPECT_EQ(nSpeaker, -1);
    nZombiCount = 11;  // the losing timeout's count, one past the table
    ChooseSpeaker();
    EXPECT_EQ(nSpeaker, 1);
}
