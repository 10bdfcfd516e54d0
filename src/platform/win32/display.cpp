// The primary monitor in the game's pixels: size, twips per pixel and the work
// area's bottom edge. The game's pixel is always 15 twips; the monitor's scale
// lies in scale.h.
#include "platform/win32/system.h"

#include "platform/display.h"
#include "platform/win32/scale.h"

namespace platform {

namespace {

constexpr double kTwipsPerPixel = 15;

int32_t CaptionHeight() {
    const int nHeight = ::GetSystemMetrics(4 /* SM_CYCAPTION */) / win32::Scale();
    return nHeight > 0 ? nHeight : 19;
}

}  // namespace

// The caption plus the "full screen" client height reach down to the work area's
// bottom edge, the taskbar's top, also when a bar sits at the top of the screen.
// The system's own SM_CYFULLSCREEN is a height, not that edge (and under Wine it
// ignores the taskbar altogether).
int32_t GetSystemMetrics(int32_t index) {
    switch (index) {
        case SM_CYCAPTION:
            return CaptionHeight();
        case SM_CYFULLSCREEN: {
            ::RECT area{};
            if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
                area.bottom = ::GetSystemMetrics(SM_CYSCREEN);
            return area.bottom / win32::Scale() - CaptionHeight();
        }
        default:
            return 0;
    }
}

double TwipsPerPixelX() {
    return kTwipsPerPixel;
}
double TwipsPerPixelY() {
    return kTwipsPerPixel;
}

double ScreenWidth() {
    return win32::ToGame(::GetSystemMetrics(SM_CXSCREEN)) * kTwipsPerPixel;
}
double ScreenHeight() {
    return win32::ToGame(::GetSystemMetrics(SM_CYSCREEN)) * kTwipsPerPixel;
}

}  // namespace platform
