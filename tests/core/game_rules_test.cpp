// The rules of play run on the game state alone: none of them loads or touches a
// window, so any view (or a test) can drive them.
#include "core/game_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_forms.h"
#include "platform/headless/test_view.h"

namespace headless = platform::headless;

// SetUp leaves no form loaded, so a form still alive at TearDown was loaded during the test.
class GameRules : public ::testing::Test {
  protected:
    void SetUp() override {
        UnloadAllForms();
        headless::Reset();
        FreshTable();
    }
    // The game state at its start, with a table of ten free slots.
    static void FreshTable() {
        ResetGameState();
        // The tests number slots from 1, so the table has one element more than its bound and
        // element 0 goes unused.
        Zombi.assign(kStartTableBound + 1, tZombi{});
        nBalloonWidth = 1440;
    }
    // No rule loaded a window on the way.
    void TearDown() override { EXPECT_TRUE(headless::LiveForms().empty()); }
};

TEST_F(GameRules, MotionRoomAndAnswerChangeTheStateOnly) {
    // The fields run X, Depth, Blast, Frame, Dir, Alive, Lives. Frame 0 makes the next call take a
    // step of 4 pixels at 15 twips, so X goes from 6000 to 6060 and the balloon's room is then
    // measured from there.
    Zombi[1] = tZombi{6000, 0, false, 0, kFacingRight, true, kStartLives};
    EXPECT_EQ(MoveZombie(Zombi[1]), WalkShape(0, kFacingRight));
    EXPECT_EQ(Zombi[1].X, 6060) << "the 4-pixel step before frame 0";
    const std::optional<tBalloonPlace> place = BalloonRoom(Zombi[1]);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->nSide, tSide::RightOfSpeaker);
    EXPECT_EQ(place->nAnchorX, 6060 + kFigureWidth);

    nSpeaker = 1;
    sWord = "注意";
    // Blanks around the answer are ignored, the full-width U+3000 as well as the ASCII one; a
    // blank inside it makes it wrong.
    EXPECT_TRUE(IsRightAnswer(" 注意\u3000"));
    EXPECT_FALSE(IsRightAnswer("注 意"));
    EndExplosion(Zombi[1]);
    EXPECT_EQ(Zombi[1].Lives, kStartLives - 1);
}

TEST_F(GameRules, ARightAnswerEndsTheTurnInABurstAtTheFiguresMiddle) {
    Zombi[3] = tZombi{6000, 0, false, 5, kFacingLeft, true, kStartLives};
    nSpeaker = 3;
    sWord = "注意";
    const tBurstPoint burst = AnswerRight();
    // 240 is half the figure's width of 480 twips, so the burst starts at X 6240.
    EXPECT_EQ(burst.nX, 6000 + 240);
    EXPECT_EQ(burst.nBelowStripTop, 247);
    EXPECT_TRUE(Zombi[3].Blast);
    EXPECT_TRUE(bAnswered);
    EXPECT_EQ(nSpeaker, -1);
    EXPECT_TRUE(sWord.empty());
    EXPECT_FALSE(TurnMayBegin()) << "nobody speaks until the burst has ended";
    EndExplosion(Zombi[3]);
    EXPECT_TRUE(TurnMayBegin());
}

TEST_F(GameRules, ATimeoutBringsTheNextSlotInOrLosesPastTheTablesEnd) {
    struct Case {
        int32_t nCountBefore;
        tTimeout outcome;
        bool bGameOverAfter;
    };
    // Count 4 brings in slot 5 and count 9 the last slot, 10. Count 10 becomes 11, for which the
    // table has no slot, so the game is lost and the loop below expects each slot dormant.
    for (const Case& c :
         {Case{4, tTimeout::ZombieJoined, false}, Case{9, tTimeout::ZombieJoined, false},
          Case{10, tTimeout::GameLost, true}}) {
        // A case leaves a raised count and a live slot or a lost game behind, so each one needs a
        // new table.
        FreshTable();
        nZombiCount = c.nCountBefore;
        nSpeaker = 1;
        sWord = "注意";
        const std::vector<tZombi> before = Zombi;
        EXPECT_EQ(AnswerTimedOut(), c.outcome) << c.nCountBefore;
        EXPECT_EQ(nZombiCount, c.nCountBefore + 1);
        EXPECT_EQ(bGameOver, c.bGameOverAfter) << c.nCountBefore;
        EXPECT_EQ(nSpeaker, -1);
        EXPECT_EQ(sWord, "注意") << "the word stays";
        EXPECT_EQ(Zombi.size(), before.size()) << "no eleventh slot";
        for (int32_t i = 1; i <= kStartTableBound; ++i) {
            EXPECT_EQ(Zombi[i].Alive, i == c.nCountBefore + 1) << "slot " << i;
        }
        EXPECT_FALSE(TurnMayBegin() && c.bGameOverAfter) << "no turn after the lost game";
    }
}

TEST_F(GameRules, TheHordeIsDestroyedWhenNoSlotIsInPlay) {
    EXPECT_TRUE(HordeDestroyed());
    EXPECT_TRUE(bWin);
    EXPECT_TRUE(bGameOver);

    FreshTable();
    Zombi[kStartTableBound].Alive = true;
    EXPECT_FALSE(HordeDestroyed()) << "the table's last slot counts too";
    EXPECT_FALSE(bWin);
    EXPECT_FALSE(bGameOver);
}

TEST_F(GameRules, ATurnBeginsOnlyWithNobodySpeakingNoBurstAndTheGameOn) {
    struct Case {
        int32_t nSpeakerNow;
        bool bAnsweredNow, bGameOverNow, bMayBegin;
    };
    // The first case has nothing in the way; the others each set just one obstacle, so each
    // condition is seen to block a turn by itself.
    for (const Case& c : {Case{-1, false, false, true}, Case{2, false, false, false},
                          Case{-1, true, false, false}, Case{-1, false, true, false}}) {
        nSpeaker = c.nSpeakerNow;
        bAnswered = c.bAnsweredNow;
        bGameOver = c.bGameOverNow;
        EXPECT_EQ(TurnMayBegin(), c.bMayBegin) << nSpeaker << " " << bAnswered << " " << bGameOver;
    }
}
