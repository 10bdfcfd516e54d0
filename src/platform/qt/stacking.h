// The overlays' stacking (platform/x11/stacking.h) for the Qt backend's forms.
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
