// The balloon keeps beside its speaker as it walks, and jumps with it at the edges.
#include <gtest/gtest.h>

#include "balloon/frmC.h"
#include "balloon/frmL.h"
#include "balloon/frmR.h"
#include "core/frmKez.h"
#include "core/game_state.h"
#include "core/mod_Sub.h"
#include "core/mod_Zombi.h"
#include "game_fixture.h"

class PlaceBalloonTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Zombi.assign(11, tZombi{});
        nZombiCount = 1;
        nBalloonWidth = 1440;
        frmKez().Move(0, kStripTop, kScreenWidth, 495);
    }
    struct Lefts {
        int32_t nL, nC, nR;
        friend bool operator==(const Lefts&, const Lefts&) = default;
    };
    static Lefts Now() { return {frmL().Left(), frmC().Left(), frmR().Left()}; }
};

TEST_F(PlaceBalloonTest, InTheFrameOfShowingItMovesNothing) {
    for (int32_t nDir : {0, 1}) {
        SetUp();
        Zombi[1] = tZombi{7000, 0, false, 3, nDir, true, 2};
        ChooseSpeaker();
        ASSERT_EQ(nSpeaker, 1);
        const Lefts shown = Now();
        PlaceBalloon();
        EXPECT_EQ(Now(), shown) << "Dir " << nDir;
        TearDown();
    }
}

TEST_F(PlaceBalloonTest, FollowsTheSpeakerOnItsWalkingSideEdgeToEdge) {
    struct Case {
        int32_t nDir;
        int32_t nNewX;
    };
    for (const Case& c : {Case{0, 7060}, Case{0, -480}, Case{1, 6940}, Case{1, kScreenWidth}}) {
        SetUp();
        Zombi[1] = tZombi{7000, 0, false, 3, c.nDir, true, 2};
        ChooseSpeaker();
        ASSERT_EQ(nSpeaker, 1);
        Zombi[1].X = c.nNewX;  // a step, or the wrap at a screen edge
        PlaceBalloon();
        const Lefts now = Now();
        EXPECT_EQ(now.nC, now.nL + frmL().Width());
        EXPECT_EQ(now.nR, now.nC + frmC().Width());
        if (c.nDir == 0) {
            EXPECT_EQ(now.nL, c.nNewX + 480) << "starts at the figure's right edge";
        } else {
            EXPECT_EQ(now.nR + frmR().Width(), c.nNewX) << "ends at the figure's left edge";
        }
        TearDown();
    }
}

TEST_F(PlaceBalloonTest, WithNobodySpeakingChangesNothing) {
    Zombi[1] = tZombi{7000, 0, false, 3, 0, true, 2};
    ChooseSpeaker();
    const Lefts shown = Now();
    nSpeaker = -1;  // as a timeout leaves it, the pieces still shown
    Zombi[1].X = 9000;
    PlaceBalloon();
    EXPECT_EQ(Now(), shown);
}
