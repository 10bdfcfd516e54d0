// The rules of play run on the game state alone: none of them loads or touches a
// window, and each reads the screen it is given, so any view (or a test) can drive
// them. The screen here is not the display's: a rule that read the display itself
// would walk, wrap and place on the wrong one.
#include "core/game_rules.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/game_forms.h"
#include "platform/headless/test_view.h"

namespace headless = platform::headless;

namespace {

// 600 pixels at 15 twips a pixel across, 30 down: 9000 twips wide, where the
// display of the tests is 15360 twips wide at 15 both ways.
constexpr tScreen kScreen{9000, 15, 30};

}  // namespace

// The tests write the game state directly, call the rules on it and read it back. TearDown then
// fails a test whose rules left a form loaded.
class GameRules : public ::testing::Test {
  protected:
    // Forms left by an earlier test go first, or TearDown would count them against this one.
    void SetUp() override {
        UnloadAllForms();
        headless::Reset();
        FreshTable();
    }
    // The game state at its start, with a table of ten free slots.
    static void FreshTable() {
        // Also called between the cases of a loop, so that one case's speaker, flags or zombies do
        // not carry over into the next.
        ResetGameState();
        bAnyAnswer = false;
        // Slots are numbered from 1, so the table has one entry more than its bound of 10.
        Zombi.assign(kStartTableBound + 1, tZombi{});
        // BeginTurn reads this as the room a speaker needs beside it.
        nBalloonWidth = 1440;
    }
    // No rule loaded a window on the way.
    void TearDown() override { EXPECT_TRUE(headless::LiveForms().empty()); }
};

TEST_F(GameRules, TheCommandLineTurnsOnTheAnyAnswerModeWithAnyTextAtAll) {
    for (const auto& [sArguments, bAny] : {std::tuple{"", false}, std::tuple{"x", true},
                                           std::tuple{" ", true}, std::tuple{"any answer", true}}) {
        TakeCommandLine(sArguments);
        EXPECT_EQ(bAnyAnswer, bAny) << '"' << sArguments << '"';
    }
}

TEST_F(GameRules, AGameStartsWithFourRisingZombiesSixWaitingAndEveryFlagDown) {
    // These values are wrong for a new game on purpose, so a reset that StartGame left out would
    // show. bAnyAnswer is the exception: it must survive.
    bGameOver = bWin = bQuit = bAnswered = true;
    nSpeaker = 3;
    nDifficulty = 2;
    bAnyAnswer = true;
    // Slot 1: X, Frame, Dir, staggered depth; slot 5 (waiting): X, Frame, Dir only.
    headless::ScriptRandom({0.5f, 0.99f, 0.6f, 0.25f,    //
                            0.0f, 0.0f, 0.0f, 0.0f,      //
                            0.0f, 0.0f, 0.0f, 0.0f,      //
                            0.0f, 0.0f, 0.0f, 0.99999f,  //
                            0.75f, 0.5f, 0.4f});
    const int64_t nSeeds = headless::RandomizeCount();
    StartGame(kScreen, 1440.5);
    EXPECT_EQ(headless::RandomizeCount(), nSeeds + 1) << "seeded from the clock";

    ASSERT_EQ(ZombiUBound(), 10);
    EXPECT_EQ(nZombiCount, 4);
    // X = 0.5 x 9000 = 4500, Frame = floor(0.99 x 12) = 11, Dir = floor(0.6 x 2) = 1, and 0.25 x
    // 825 = 206.25 is cut to 206 before 495 is added.
    EXPECT_EQ(std::tie(Zombi[1].X, Zombi[1].Frame, Zombi[1].Dir, Zombi[1].Depth),
              std::make_tuple(4500, 11, 1, 206 + 495))
        << "half the given screen's width; floor(0.25 x 5 x 165) + 495";
    // A draw just under 1 gives the deepest start: floor(0.99999 x 825) = 824, and 824 + 495 =
    // 1319.
    EXPECT_EQ(Zombi[4].Depth, 1319);
    // A waiting slot takes no fourth draw, as its depth is fixed at 495: 0.75 x 9000 = 6750, 0.5 x
    // 12 = 6, floor(0.4 x 2) = 0.
    EXPECT_EQ(std::tie(Zombi[5].X, Zombi[5].Frame, Zombi[5].Dir, Zombi[5].Depth),
              std::make_tuple(6750, 6, 0, 495));
    for (int32_t i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Zombi[i].Alive, i <= 4);
        EXPECT_EQ(Zombi[i].Lives, 2);
        EXPECT_LT(Zombi[i].X, 9000);
    }
    EXPECT_EQ(nSpeaker, -1);
    EXPECT_FALSE(bGameOver || bWin || bQuit || bAnswered);
    EXPECT_EQ(nDifficulty, kStartDifficulty);
    EXPECT_TRUE(bAnyAnswer) << "the command line's, set before the game";
    EXPECT_EQ(nBalloonWidth, 1440) << "the measured width rounded, ties to even";
}

TEST_F(GameRules, MotionStepsAndWrapsOnTheGivenScreen) {
    struct Case {
        tZombi before;
        int32_t nX, nDepth, nShape;
    };
    // The wrap comes before the step, and standing on the edge is not past it: 9001 goes to -480
    // and then 60 on to -420, while 9000 stays. The unequal twips per pixel expose a rule that
    // mixes up the axes, as rising takes 30 and walking 4 x 15.
    const Case cases[] = {
        // Rising: one pixel of the given screen (30 twips down), in its pose.
        {{3000, 495, false, 7, kFacingLeft, true, 2}, 3000, 465, WalkShape(7, kFacingLeft)},
        // Standing: the 4-pixel step before frame 0 (4 x 15 twips across).
        {{3000, 0, false, 12, kFacingRight, true, 2}, 3060, 0, WalkShape(0, kFacingRight)},
        // Past the given screen's right edge: in again from the left, then the step.
        {{9001, 0, false, 0, kFacingRight, true, 2}, -480 + 60, 0, WalkShape(0, kFacingRight)},
        {{9000, 0, false, 5, kFacingRight, true, 2}, 9000, 0, WalkShape(5, kFacingRight)},
        // Past the left edge: in again from the given screen's right edge.
        {{-481, 0, false, 5, kFacingLeft, true, 2}, 9000, 0, WalkShape(5, kFacingLeft)},
    };
    for (const Case& c : cases) {
        Zombi[2] = c.before;
        EXPECT_EQ(MoveZombie(2, kScreen), c.nShape) << "from X " << c.before.X;
        EXPECT_EQ(std::tie(Zombi[2].X, Zombi[2].Depth), std::tie(c.nX, c.nDepth))
            << "from X " << c.before.X << " Depth " << c.before.Depth;
    }
    // Frame 12 wraps to 0 whether or not the slot is in play; a result of 0 means there is no
    // shape to show.
    Zombi[2] = tZombi{3000, 0, false, 12, kFacingRight, false, 0};
    EXPECT_FALSE(MoveZombie(2, kScreen)) << "a slot out of play shows nothing";
    EXPECT_EQ(Zombi[2].Frame, 0) << "though its frame still wraps";
}

TEST_F(GameRules, TheEndOfAnExplosionPlacesTheSlotAfreshOnTheGivenScreen) {
    Zombi[3] = tZombi{6000, 0, true, 5, kFacingRight, true, 1};
    bAnswered = true;
    // Three draws place the slot, for X, Frame and Dir; the depth goes back to 495, so the zombie
    // has to rise again.
    headless::ScriptRandom({0.5f, 0.99f, 0.6f});
    EndExplosion(3, kScreen);
    EXPECT_EQ(std::tie(Zombi[3].X, Zombi[3].Frame, Zombi[3].Dir, Zombi[3].Depth),
              std::make_tuple(4500, 11, 1, 495));
    EXPECT_FALSE(Zombi[3].Blast);
    // Clearing this flag lets the next turn begin. The life count falls from 1 to 0 below, yet the
    // slot stays in play.
    EXPECT_FALSE(bAnswered);
    EXPECT_EQ(Zombi[3].Lives, 0);
    EXPECT_TRUE(Zombi[3].Alive);
}

TEST_F(GameRules, TheWinCheckWinsOnlyWhenNoSlotOfTheTableIsInPlay) {
    // 0 stands for nobody in play; 1 and the last slot are the ends of the table, where a loop
    // with a wrong bound would miss one.
    for (const int32_t nAliveSlot : {0, 1, kStartTableBound}) {
        FreshTable();
        if (nAliveSlot != 0) {
            Zombi[nAliveSlot].Alive = true;
        }
        const bool bWon = nAliveSlot == 0;
        EXPECT_EQ(CheckForWin(), bWon ? tWinCheck::Won : tWinCheck::Playing) << nAliveSlot;
        EXPECT_EQ(bWin, bWon) << nAliveSlot;
        EXPECT_EQ(bGameOver, bWon) << nAliveSlot;
    }
}

TEST_F(GameRules, ATurnBeginsOnlyWithNobodySpeakingNoBurstAndTheGameOn) {
    struct Case {
        int32_t nSpeakerNow;
        bool bAnsweredNow, bGameOverNow, bMayBegin;
    };
    // One case where a turn may begin, then one for each condition that forbids it, broken alone.
    for (const Case& c : {Case{-1, false, false, true}, Case{2, false, false, false},
                          Case{-1, true, false, false}, Case{-1, false, true, false}}) {
        FreshTable();
        nZombiCount = 1;
        // Standing, in play and with room for the balloon (3000 + 1440 is under 9000), so the
        // flags alone decide.
        Zombi[1] = tZombi{3000, 0, false, 0, kFacingRight, true, 2};
        nSpeaker = c.nSpeakerNow;
        bAnswered = c.bAnsweredNow;
        bGameOver = c.bGameOverNow;
        // Asked before BeginTurn, which sets nSpeaker when it succeeds and so turns the answer to
        // false.
        EXPECT_EQ(TurnMayBegin(), c.bMayBegin);
        EXPECT_EQ(BeginTurn(kScreen).has_value(), c.bMayBegin)
            << nSpeaker << " " << bAnswered << " " << bGameOver;
        EXPECT_EQ(nSpeaker, c.bMayBegin ? 1 : c.nSpeakerNow);
    }
}

TEST_F(GameRules, TheLowestStandingSlotWithRoomOnTheGivenScreenSpeaksAWordOfTheList) {
    // One twip decides about room. Slot 2 fails, because 7560 + 1440 reaches 9000 and must stay
    // under it; slot 3 passes, because 1441 is more than 1440.
    nZombiCount = 4;
    Zombi[1] = tZombi{5000, 30, false, 0, kFacingRight, true, 2};        // still rising
    Zombi[2] = tZombi{9000 - 1440, 0, false, 0, kFacingRight, true, 2};  // no room on its right
    Zombi[3] = tZombi{1441, 0, false, 0, kFacingLeft, true, 2};          // room on its left
    Zombi[4] = tZombi{2000, 0, false, 0, kFacingRight, true, 2};         // room, a higher slot
    const int64_t nSeeds = headless::RandomizeCount();
    headless::ScriptRandom({0.999f});  // the list's last word
    const std::optional<tSpeech> speech = BeginTurn(kScreen);
    ASSERT_TRUE(speech);
    EXPECT_EQ(speech->nSpeaker, 3);
    EXPECT_EQ(nSpeaker, 3);
    EXPECT_EQ(sWord, "首都");
    EXPECT_EQ(speech->sWord, sWord);
    EXPECT_EQ(speech->place.nAnchorX, 1441) << "the figure's left edge";
    EXPECT_EQ(speech->place.nFacing, kFacingLeft);
    EXPECT_EQ(speech->nDepth, 0);
    EXPECT_EQ(headless::RandomizeCount(), nSeeds + 2) << "re-seeded for the choice and the word";

    // One twip further right and slot 2 has room too: the lower slot speaks.
    FreshTable();
    // Slot 1 lies within the count but is out of play, and the search passes over it.
    nZombiCount = 2;
    Zombi[2] = tZombi{9000 - 1441, 0, false, 0, kFacingRight, true, 2};
    const std::optional<tSpeech> right = BeginTurn(kScreen);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->nSpeaker, 2);
    // 7559 + 480 = 8039: facing right, the balloon is anchored at X plus the figure's width,
    // facing left at X itself.
    EXPECT_EQ(right->place.nAnchorX, 9000 - 1441 + 480) << "the figure's right edge";
    EXPECT_EQ(right->place.nFacing, kFacingRight);
}

TEST_F(GameRules, WithNobodyStandingNoTurnBeginsAndTheGeneratorIsLeftAlone) {
    nZombiCount = 2;
    Zombi[1] = tZombi{5000, 15, false, 0, kFacingRight, true, 2};
    Zombi[2] = tZombi{5000, 0, false, 0, kFacingRight, true, 2};
    nZombiCount = 1;  // slot 2 stands, but is not in play yet
    const int64_t nSeeds = headless::RandomizeCount();
    // With no candidate the rule returns before it seeds, so a frame without a speaker leaves the
    // random sequence as it was.
    EXPECT_FALSE(BeginTurn(kScreen));
    EXPECT_EQ(headless::RandomizeCount(), nSeeds);
    EXPECT_EQ(nSpeaker, -1);
    EXPECT_TRUE(sWord.empty());
}

TEST_F(GameRules, EnterJudgesTheTrimmedTextAndARightAnswerEndsTheTurnInABurst) {
    struct Case {
        const char* sTyped;
        bool bAny;
        int32_t nSpeakerNow;
        bool bRight;
    };
    // A verdict needs a speaker: with nSpeaker at -1 neither the exact word nor any-answer mode
    // gives a burst. With one, the trimmed text must equal sWord, unless bAny lets even an empty
    // string through.
    const Case cases[] = {
        {"注意", false, 3, true},   {" 注意\u3000", false, 3, true},
        {"注 意", false, 3, false}, {"", false, 3, false},
        {"", true, 3, true},        {"ゾンビ", true, 3, true},
        {"注意", false, -1, false}, {"注意", true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.sTyped + "\" any " + std::to_string(c.bAny) +
                     " speaker " + std::to_string(c.nSpeakerNow));
        FreshTable();
        Zombi[3] = tZombi{6000, 0, false, 5, kFacingLeft, true, kStartLives};
        nSpeaker = c.nSpeakerNow;
        sWord = "注意";
        bAnyAnswer = c.bAny;
        // The rule changes the state and hands back the burst point, leaving the window to its
        // caller; an empty result means nothing was hit.
        const std::optional<tBurstPoint> burst = AnswerEntered(c.sTyped);
        ASSERT_EQ(burst.has_value(), c.bRight);
        EXPECT_EQ(Zombi[3].Blast, c.bRight);
        EXPECT_EQ(bAnswered, c.bRight);
        EXPECT_EQ(sWord.empty(), c.bRight) << "the word is gone with a right answer only";
        EXPECT_EQ(nSpeaker, c.bRight ? -1 : c.nSpeakerNow);
        if (burst) {
            EXPECT_EQ(burst->nX, 6000 + 240) << "the figure's middle";
            EXPECT_EQ(burst->nBelowStripTop, 247);
            EXPECT_FALSE(TurnMayBegin()) << "nobody speaks until the burst has ended";
        }
    }
}

TEST_F(GameRules, ATimeoutBringsTheNextSlotInOrLosesPastTheTablesEnd) {
    struct Case {
        int32_t nCountBefore;
        tTimeout outcome;
        bool bGameOverAfter;
    };
    // A count of 4 brings in slot 5, 9 fills the last slot, and 10 has none left: the count
    // becomes 11 and the game is lost.
    for (const Case& c :
         {Case{4, tTimeout::ZombieJoined, false}, Case{9, tTimeout::ZombieJoined, false},
          Case{10, tTimeout::GameLost, true}}) {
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
            // The fresh table has nobody in play, so the newcomer is the one slot alive; after a
            // count of 10 no slot matches.
            EXPECT_EQ(Zombi[i].Alive, i == c.nCountBefore + 1) << "slot " << i;
        }
        EXPECT_FALSE(TurnMayBegin() && c.bGameOverAfter) << "no turn after the lost game";
    }
}

TEST_F(GameRules, TheDefeatGrowsTheTableToTwentyWithTenNewcomersOnTheGivenScreen) {
    // The count a losing timeout leaves behind. Ten newcomers fill slots 11 to 20 and raise it to
    // 21, one past the table's end.
    nZombiCount = 11;
    Zombi[3] = tZombi{6000, 0, false, 5, kFacingLeft, true, 1};
    const tZombi slot3 = Zombi[3];
    headless::ScriptRandom({0.5f, 0.99f, 0.6f, 0.25f});
    GrowDefeatHorde(kScreen);
    ASSERT_EQ(ZombiUBound(), kDefeatTableBound);
    EXPECT_EQ(nZombiCount, 21);
    EXPECT_EQ(std::tie(Zombi[3].X, Zombi[3].Lives), std::tie(slot3.X, slot3.Lives))
        << "the first ten keep their state";
    EXPECT_EQ(std::tie(Zombi[11].X, Zombi[11].Frame, Zombi[11].Dir, Zombi[11].Depth),
              std::make_tuple(4500, 11, 1, 206 + 495));
    for (int32_t i = 11; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Zombi[i].Alive);
        EXPECT_FALSE(Zombi[i].Blast);
        EXPECT_GE(Zombi[i].Depth, 495);
        EXPECT_LE(Zombi[i].Depth, 1319);
        EXPECT_LT(Zombi[i].X, 9000);
        EXPECT_EQ(Zombi[i].Lives, 0);
    }
}

TEST_F(GameRules, EndStopsPlayAndTheProgramAFadedWinOnlyTheProgram) {
    ChooseEnd();
    EXPECT_TRUE(bGameOver);
    EXPECT_TRUE(bQuit);
    EXPECT_FALSE(bWin) << "End is no win";

    // Clears the flags ChooseEnd raised, so bQuit below can come from FinishWin alone.
    FreshTable();
    bWin = bGameOver = true;  // as the win check left them
    FinishWin();
    EXPECT_TRUE(bQuit);
    EXPECT_TRUE(bWin && bGameOver) << "the fade ends the program, nothing else";
}

TEST_F(GameRules, EachDifficultyHasItsAnswerTimeFromTheNextBalloon) {
    EXPECT_EQ(AnswerMilliseconds(), 3500) << "a run starts at normal";
    // Index 2 comes twice to show that choosing the current difficulty again changes nothing. The
    // time returned must agree with what AnswerMilliseconds gives afterwards.
    for (const auto& [nIndex, nMilliseconds] :
         {std::pair{0, 5000}, std::pair{2, 3000}, std::pair{2, 3000}, std::pair{1, 3500}}) {
        EXPECT_EQ(ChooseDifficulty(nIndex), nMilliseconds) << nIndex;
        EXPECT_EQ(nDifficulty, nIndex);
        EXPECT_EQ(AnswerMilliseconds(), nMilliseconds) << nIndex;
    }
}
