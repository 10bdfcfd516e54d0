// The end of the game when the X server goes away: one line on stderr and
// status 1, wherever the game was when it noticed, and whoever noticed first.
#pragma once

#include <chrono>
#include <string>

struct xcb_connection_t;

namespace platform::x11 {

// Ends the process at once with the game's line naming the lost X server.
[[noreturn]] void EndForLostConnection(int nError);

// The error code a message about a broken connection names, "... (code N)" or
// "... (error N)"; xcb's code for a failed socket, the usual one, if none.
int LostConnectionCode(const std::string& sMessage);

// Waits until the deadline, or ends the game as soon as the X server goes away.
// Only the hang-up is asked for: the events arriving are whoever reads the
// connection's business, and waking for them would turn the sleep into a spin.
void SleepWatching(xcb_connection_t* c, std::chrono::steady_clock::time_point deadline);

}  // namespace platform::x11
