// The game's pace: one frame every 60 ms, measured from the frame's start.
#pragma once

#include <cstdint>

inline constexpr uint32_t kFrameMilliseconds = 60;

// Sleeps what is left of the 60 ms frame that began at t1 (timeGetTime), nothing
// when the frame took that long or longer. Elapsed time is taken modulo 2^32.
void SleepRestOfFrame(uint32_t t1);
