// The program's start-up procedure and its frame loop.
#pragma once

#include <cstdint>

// Reads the command line, starts the game, runs the 60 ms frame loop until the game
// is over, plays the end, and ends the process. Never returns.
[[noreturn]] void Main();

// Seeds the generator, creates the zombie table with four live zombies, fills the
// shape store, places the hidden strip on the taskbar and shows the answer box.
void InitGame();

// One pass of the play loop: motion, speaker, balloon; then sleeps the rest of the
// 60 ms frame (nothing when the frame took that long or longer).
void PlayFrame();

// Sleeps what is left of the 60 ms frame that began at t1 (timeGetTime), nothing
// when the frame took that long or longer. Elapsed time is taken modulo 2^32.
void SleepRestOfFrame(uint32_t t1);

inline constexpr uint32_t kFrameMilliseconds = 60;
