// The screen a test sets up: size, work area, twips per pixel, caption height.
#include "platform/display.h"

#include "platform/headless/system.h"

namespace platform {

using headless::TheSession;

int32_t GetSystemMetrics(int32_t index) {
    const headless::ScreenSetup& s = TheSession().screen;
    // Their sum is the work area's bottom edge, wherever its top is.
    if (index == SM_CYFULLSCREEN)
        return s.nWorkAreaBottomPx - s.nCaptionPx;
    if (index == SM_CYCAPTION)
        return s.nCaptionPx;
    return 0;
}

double TwipsPerPixelX() {
    return TheSession().screen.nTwipsPerPixel;
}
double TwipsPerPixelY() {
    return TheSession().screen.nTwipsPerPixel;
}
double ScreenWidth() {
    return static_cast<double>(TheSession().screen.nWidthPx) * TwipsPerPixelX();
}
double ScreenHeight() {
    return static_cast<double>(TheSession().screen.nHeightPx) * TwipsPerPixelY();
}

}  // namespace platform

namespace platform::headless {

void SetScreen(const ScreenSetup& setup) {
    TheSession().screen = setup;
}

}  // namespace platform::headless
