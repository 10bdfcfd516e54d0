// The game's state: the zombie table and the variables that steer the frame loop
// and the question-and-answer cycle. One game per run; everything here lives from
// the program's start to its end, touched only on the one UI thread. Only the
// rules (game_rules.h) write it; the windows read it and act on what the rules
// return.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/screen.h"
#include "shaping/shape_store.h"

// One zombie slot. Places are twips: X from the screen's left edge, Depth from the
// strip's top edge down to the figure's top (495: just hidden in the taskbar,
// 0: standing on it).
struct tZombi {
    int32_t X = 0;
    int32_t Depth = 0;
    bool Blast = false;  // its explosion is playing
    int32_t Frame = 0;   // walk frame 0..11; may hold 12 between two frames
    int32_t Dir = 0;     // kFacingRight (0) walks right, kFacingLeft (1) walks left
    bool Alive = false;  // in play: rising, walking or exploding
    int32_t Lives = 0;   // further climbs after an explosion; never below 0
};

inline constexpr int32_t kFigureWidth = kWalkFrameTwips.nWidth;    // 480 twips
inline constexpr int32_t kFigureHeight = kWalkFrameTwips.nHeight;  // 495, also the strip's height
inline constexpr int32_t kStartTableBound = 10;
inline constexpr int32_t kDefeatTableBound = 20;
inline constexpr int32_t kStartLives = 2;  // climbs after the first explosion
// Zombies seeded together start at 495 plus up to 5 x 165 twips: 495 to 1319.
inline constexpr int32_t kStaggerSteps = 5;
inline constexpr int32_t kStaggerStepTwips = 165;

// The zombie table, used from index 1 to ZombiUBound(); entry 0 is never touched.
inline std::vector<tZombi> Zombi;
inline int32_t ZombiUBound() {
    return static_cast<int32_t>(Zombi.size()) - 1;
}
// Grows (or creates) the table to upper bound nBound, keeping the entries it has
// and adding zeroed ones.
void RedimPreserveZombi(int32_t nBound);

inline int32_t nZombiCount = 0;  // slots brought into play; only grows
inline int32_t nSpeaker = -1;    // slot whose balloon is shown; -1 when nobody speaks
inline bool bAnswered = false;   // from a right answer until that explosion ends
inline bool bGameOver = false;
inline bool bWin = false;
inline bool bQuit = false;
inline std::string sWord;          // the word the player must type
inline int32_t nBalloonWidth = 0;  // twips reserved for the balloon text
inline bool bAnyAnswer = false;    // every answer counts as right

// The answer time of each difficulty, in milliseconds: easy, normal, hard, as the
// menu lists them. A run starts at normal.
inline constexpr std::array<int32_t, 3> kAnswerMilliseconds{5000, 3500, 3000};
inline constexpr int32_t kStartDifficulty = 1;
inline int32_t nDifficulty = kStartDifficulty;  // index into kAnswerMilliseconds

// How long the player has to answer the next balloon.
inline int32_t AnswerMilliseconds() {
    return kAnswerMilliseconds[static_cast<size_t>(nDifficulty)];
}

// Every variable above as at program start, the table empty, except bAnyAnswer,
// which the command line set before the game began.
void ResetGameState();

// Gives slot z a new random place on the screen: X, then Frame, then Dir, one draw
// each; Blast cleared. Depth, Alive and Lives are the caller's.
void FreshPlacement(tZombi& z, const tScreen& screen);
// 495 to 1319 twips, so that zombies seeded together come into view one by one.
int32_t StaggeredDepth();
