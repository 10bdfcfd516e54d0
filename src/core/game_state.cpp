/*
 * Resets the shared game state, sizes the zombie table and draws random places and depths for its
 * slots.
 */
#include "core/game_state.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/random.h"

// One element more than nBound, for the unused entry 0; growing may move the slots, so references
// into Zombi do not survive it.
void RedimPreserveZombi(int32_t nBound) {
    Zombi.resize(static_cast<size_t>(nBound) + 1);
}

void ResetGameState() {
    Zombi.clear();
    nZombiCount = 0;
    nSpeaker = -1;
    bAnswered = false;
    bGameOver = false;
    bWin = false;
    bQuit = false;
    sWord.clear();
    nBalloonWidth = 0;
    nDifficulty = kStartDifficulty;
}

void FreshPlacement(tZombi& z, const tScreen& screen) {
    z.X = platform::RandomBelow(platform::Rnd(), screen.nWidth);
    z.Frame = platform::RandomBelow(platform::Rnd(), kWalkFrames);
    z.Dir = platform::RandomBelow(platform::Rnd(), 2);  // kFacingRight or kFacingLeft
    z.Blast = false;
}

// A draw of 0.5 gives floor(412.5) + 495 = 907.
int32_t StaggeredDepth() {
    // The product is formed in floating point before the floor.
    return static_cast<int32_t>(
               std::floor(double{platform::Rnd()} * kStaggerSteps * kStaggerStepTwips)) +
           kFigureHeight;
}
