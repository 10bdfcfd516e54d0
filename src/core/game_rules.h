// The rules of play as plain functions over the game state (game_state.h). The
// window code (mod_Zombi, frm_TextBox) calls them in the game's order and does
// all the showing; these change only the state and read only the screen's size,
// its twips per pixel and the random generator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// Whether any slot of the table is in play; when none is, the game is won.
bool AnyZombieAlive();

// --- The speaker ---

// Where a speaker's balloon goes: its anchor (twips) and side (0: the balloon right
// of the figure, starting at its right edge; 1: left of it, ending at its left edge).
struct tBalloonPlace {
    double nAnchorX;
    int32_t nSide;
};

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
inline constexpr double kBurstDropTwips = 247;  // below the figure's top: about its middle

// The answer timed out: one more slot comes into play; the one that would pass the
// table's end loses the game instead.
void AddZombieAfterTimeout();
