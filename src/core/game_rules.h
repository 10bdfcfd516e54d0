// The rules of play as plain functions over the game state (game_state.h). Each
// changes only the state and returns what happened; the window code (the game
// loop, the horde, the speaker's balloon, the answer box, the menu, the end of a
// game) calls them in the game's order and does all the showing. A rule reads
// nothing of the screen but the size it is given, and of the system only the
// clock and the random generator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/screen.h"
#include "platform/color.h"

// --- Start ---

// The command line: any text at all makes every answer count (bAnyAnswer).
void TakeCommandLine(const std::string& sArguments);

// A new game: seeds the generator from the clock, sets every variable to its start,
// creates the table of ten zeroed slots and seeds them (slots 1 to 4 rise at
// staggered depths, 5 to 10 wait at 495; two lives each), and keeps the balloon
// width, nMeasuredWidth twips rounded.
void StartGame(const tScreen& screen, double nMeasuredWidth);

// --- Motion ---

// One frame of slot i while it is not exploding: a Frame of 12 wraps to 0; then a
// live zombie rises one pixel (keeping its pose) or, standing, walks one frame,
// stepping 4 pixels just before frame 0 and wrapping at the screen's edges.
// Returns the shape it shows; nothing for a slot out of play.
std::optional<int32_t> MoveZombie(int32_t i, const tScreen& screen);

// Slot i's explosion has ended: it climbs out again at a fresh place from Depth
// 495, or retires when no life is left. The next speaker may be chosen.
void EndExplosion(int32_t i, const tScreen& screen);

// What the win check of a frame found.
enum class tWinCheck {
    Playing,  // a slot is still in play
    Won,      // none is: the game is won and over (bWin, bGameOver)
};

// The win check after a frame's motion: when no slot of the table is in play any
// more, the game is won.
tWinCheck CheckForWin();

// --- The speaker ---

// A new turn may begin: nobody speaks, no burst of a right answer plays, and the
// game is not over (a handler in this frame's yield may just have ended it).
bool TurnMayBegin();

// Where a speaker's balloon goes: its anchor (twips) and the side of the speaker
// it lies on, the side the speaker walks toward (kFacingRight or kFacingLeft).
struct tBalloonPlace {
    double nAnchorX;
    int32_t nFacing;
};

// The balloon beside a figure on its walking side: right of a zombie walking right.
tBalloonPlace BalloonPlaceOf(const tZombi& z);

// A turn that began: who speaks, its word, and where its balloon goes.
struct tSpeech {
    int32_t nSpeaker;
    std::string sWord;
    tBalloonPlace place;
    int32_t nDepth;  // the speaker's, so its balloon stands on its head
};

// When a turn may begin and a zombie in play stands: re-seeds the generator, and
// the lowest-numbered live, standing zombie with room for the balloon
// (nBalloonWidth) between it and the screen's edge on its walking side speaks a
// word of the list (nSpeaker, sWord). Nothing when nobody may speak.
std::optional<tSpeech> BeginTurn(const tScreen& screen);

// --- The answer ---

// The typed text without leading and trailing spaces, U+0020 and the ideographic
// space U+3000 alike (an input method types the latter).
std::string TrimAnswer(const std::string& sText);

// The burst of a right answer: 50 slots all the way round, red, sparkling squares
// of 1 to 3 pixels, centred on the figure.
struct tBurstLook {
    int32_t nCount;
    platform::Color nColor;
    int32_t nSize;
    int32_t SAngle;
    int32_t EAngle;
};
inline constexpr tBurstLook kRightAnswerBurst{50, platform::RGB(255, 0, 0), -3, 0, 360};

// Where a burst starts: twips from the screen's left edge, and down from the
// strip's top edge.
struct tBurstPoint {
    int32_t nX;
    double nBelowStripTop;
};

// Enter with sTyped in the box. The answer is right when a zombie speaks and the
// trimmed text is its word exactly, or every answer counts (bAnyAnswer). A right
// answer ends the turn: the speaker bursts (Blast), its word is gone, and nobody
// speaks until the burst has ended (bAnswered); it returns where the burst starts,
// the middle of the figure. A wrong answer, or one with nobody speaking, changes
// nothing and returns nothing.
std::optional<tBurstPoint> AnswerEntered(const std::string& sTyped);

// What a timeout brought.
enum class tTimeout {
    ZombieJoined,  // the next slot came into play
    GameLost,      // the slot that would join does not exist: bGameOver
};

// The answer timed out: the turn ends, and one more slot comes into play; the one
// that would pass the table's end loses the game instead.
tTimeout AnswerTimedOut();

// --- The end of a game ---

// The defeat: the table grows to twenty, and slots 11 to 20 rise at staggered
// depths from fresh places, counted into nZombiCount. Their Lives stay 0.
void GrowDefeatHorde(const tScreen& screen);

// The player chose End: the play loop stops after its frame (bGameOver), and the
// program after the closing steps (bQuit).
void ChooseEnd();

// The win's message has faded: the program ends (bQuit).
void FinishWin();

// --- The difficulty ---

// The player chose difficulty nIndex (0 easy, 1 normal, 2 hard). Returns its
// answer time in milliseconds, which counts from the next balloon on.
int32_t ChooseDifficulty(int32_t nIndex);
