// The overlays (strip, balloon pieces, bursts, end messages) are placed and
// stacked by the program itself, as no window manager sees them: each is put on
// top when shown, and whenever another window of the screen comes above them
// they are put back on top at the next yield, in the order they were shown.
#pragma once

namespace platform::qt {
class FormWidget;
}

namespace platform::qt::stacking {

void OverlayShown(FormWidget& window);
void OverlayHidden(FormWidget& window);
// At a yield: puts the shown overlays back on top if another window was mapped
// or restacked since the last time.
void KeepOverlaysOnTop();

}  // namespace platform::qt::stacking
