// The display metrics and twips the game reads, from the backend's readings of
// the primary monitor (display_readings.h).
#include "platform/display.h"
#include "platform/shared/display_readings.h"

namespace platform {

namespace {

// A caption the system cannot tell is as high as the classic one.
constexpr int32_t kDefaultCaptionHeight = 19;

int32_t CaptionHeight() {
    const int32_t nHeight = native::CaptionPixels() / native::DeviceScale();
    return nHeight > 0 ? nHeight : kDefaultCaptionHeight;
}

double GamePixels(int32_t nDevicePixels) {
    return static_cast<double>(nDevicePixels) / native::DeviceScale();
}

}  // namespace

// The caption plus the "full screen" client height reach down to the work area's
// bottom edge, the taskbar's top, also when a panel sits at the top of the
// screen. A system's own SM_CYFULLSCREEN is a height, not that edge (and under
// Wine it ignores the taskbar altogether).
int32_t GetSystemMetrics(int32_t index) {
    switch (index) {
        case SM_CYCAPTION:
            return CaptionHeight();
        case SM_CYFULLSCREEN:
            return native::WorkAreaBottomPixels() / native::DeviceScale() - CaptionHeight();
        default:
            return 0;
    }
}

double TwipsPerPixelX() {
    return native::TwipsPerGamePixel();
}
double TwipsPerPixelY() {
    return native::TwipsPerGamePixel();
}

double ScreenWidth() {
    return GamePixels(native::ScreenWidthPixels()) * TwipsPerPixelX();
}
double ScreenHeight() {
    return GamePixels(native::ScreenHeightPixels()) * TwipsPerPixelY();
}

}  // namespace platform
