// Time and the one thread's contact with the window system.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, as an unsigned 32-bit count that wraps:
// take differences modulo 2^32.
uint32_t timeGetTime();

// Blocks the thread; no window event is handled meanwhile. Should the window
// system go away meanwhile, a real backend ends the process at once (status 1,
// one line saying so) rather than sleeping on.
void Sleep(uint32_t milliseconds);

// Handles every window event already waiting (key presses, due timers, mouse,
// menus), each handler to completion, then returns. Never waits.
void DoEvents();

}  // namespace platform
