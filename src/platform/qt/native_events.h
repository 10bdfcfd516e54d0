// The X events Qt reads that the program hears first: the screen's stacking,
// which Qt must not see, and the overlays' button presses.
#pragma once

namespace platform::qt {

// From now on, for as long as the application lives.
void HearNativeEvents();

}  // namespace platform::qt
