// Qt notices a broken connection on its own too, in its event reader or in a
// request of its own, and then warns in words of its own and leaves through
// exit(), whose clean-up makes Xlib print two lines more. From here on Qt's
// warning ends the game as the game's own watch would
// (platform/x11/connection_loss.h).
#pragma once

namespace platform::qt {

void EndLikeTheGameWhenQtLosesTheServer();

}  // namespace platform::qt
