// The screen a test sets up: size, work area, twips per pixel, caption height.
#include "platform/headless/system.h"
#include "platform/shared/display_readings.h"

namespace platform::native {

using headless::TheSession;

int32_t DeviceScale() {
    return 1;
}
int32_t TwipsPerGamePixel() {
    return TheSession().screen.nTwipsPerPixel;
}
int32_t ScreenWidthPixels() {
    return TheSession().screen.nWidthPx;
}
int32_t ScreenHeightPixels() {
    return TheSession().screen.nHeightPx;
}
int32_t WorkAreaBottomPixels() {
    return TheSession().screen.nWorkAreaBottomPx;
}
int32_t CaptionPixels() {
    return TheSession().screen.nCaptionPx;
}

}  // namespace platform::native

namespace platform::headless {

void SetScreen(const ScreenSetup& setup) {
    TheSession().screen = setup;
}

}  // namespace platform::headless
