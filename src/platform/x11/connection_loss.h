// The end of the game when the X server goes away: one line on stderr and
// status 1, wherever the game was when it noticed, and whoever noticed first.
#pragma once

namespace platform::qt {

// Ends the process at once with the game's line naming the lost X server.
[[noreturn]] void EndForLostConnection(int nError);

// Qt notices a broken connection on its own too, in its event reader or in a
// request of its own, and then warns in words of its own and leaves through
// exit(), whose clean-up makes Xlib print two lines more. From here on Qt's
// warning ends the game as the game's own watch would.
void EndLikeTheGameWhenQtLosesTheServer();

}  // namespace platform::qt
