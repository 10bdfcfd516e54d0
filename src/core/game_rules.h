// The rules of play as plain functions over the game state (game_state.h). The
// window code (the horde, the answer box) calls them in the game's order and does
// all the showing; these change only the state and read only the screen's size,
// its twips per pixel and the random generator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "balloon/balloon_layout.h"
#include "core/game_state.h"
#include "platform/color.h"

// --- Motion ---

// One frame of a slot that is not exploding: a Frame of 12 wraps to 0; then a live
// zombie rises one pixel (keeping its pose) or, standing, walks one frame, stepping
// 4 pixels just before frame 0 and wrapping at the screen's edges. Returns the shape
// it shows; nothing for a slot out of play.
std::optional<int32_t> MoveZombie(tZombi& z);

// z's explosion has ended: it climbs out again at a fresh place from Depth 495, or
// retires when no life is left. The next speaker may be chosen (bAnswered false).
void EndExplosion(tZombi& z);

// The win: when no slot of the table is in play any more, the game is won and
// over (bWin, bGameOver). Returns whether it was.
bool HordeDestroyed();

// --- The speaker ---

// A new turn may begin: nobody speaks, no burst of a right answer plays, and the
// game is not over (a handler in this frame's yield may just have ended it).
bool TurnMayBegin();

// Where a speaker's balloon goes: its anchor (twips) and side.
struct tBalloonPlace {
    double nAnchorX;
    tSide nSide;
};

// The balloon beside a figure on its walking side: right of a zombie walking right.
tBalloonPlace BalloonPlaceOf(const tZombi& z);

// The room test: a live, standing zombie may speak when the balloon (nBalloonWidth)
// fits between it and the screen's edge on its walking side.
std::optional<tBalloonPlace> BalloonRoom(const tZombi& z);

// --- The answer ---

// The typed text without leading and trailing spaces, U+0020 and the ideographic
// space U+3000 alike (an input method types the latter).
std::string TrimAnswer(const std::string& sText);

// Right when a zombie speaks and the trimmed text is its word exactly, or every
// answer counts (bAnyAnswer).
bool IsRightAnswer(const std::string& sTyped);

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

// A right answer ends the turn: the speaker bursts (Blast), its word is gone, and
// nobody speaks until the burst has ended (bAnswered). Returns where the burst
// starts: the middle of the figure.
tBurstPoint AnswerRight();

// What a timeout brought.
enum class tTimeout {
    ZombieJoined,  // the next slot came into play
    GameLost,      // the slot that would join does not exist: bGameOver
};

// The answer timed out: the turn ends, and one more slot comes into play; the one
// that would pass the table's end loses the game instead.
tTimeout AnswerTimedOut();
