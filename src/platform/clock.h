// Time and the one thread's contact with the window system.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, as an unsigned 32-bit count that wraps:
// take differences modulo 2^32.
uint32_t timeGetTime();

// Blocks the thread; no window event is handled meanwhile.
void Sleep(uint32_t milliseconds);

// Handles every window event already waiting (key presses, due timers, mouse,
// menus), each handler to completion, then returns. Never waits.
void DoEvents();

}  // namespace platform
