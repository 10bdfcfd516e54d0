// The primary monitor: size, twips per pixel and the work area's bottom edge.
//
// The process is not DPI-aware (see vpq.manifest): the system gives it 96 dots
// per inch and scales every window it shows as one picture, so outlines,
// pictures and text always keep their proportions.
#include "platform/win32/system.h"

#include "platform/display.h"

namespace platform {

namespace {

int32_t CaptionHeight() {
    const int nHeight = ::GetSystemMetrics(4 /* SM_CYCAPTION */);
    return nHeight > 0 ? nHeight : 19;
}

int32_t LogicalDpi(int nAxis) {
    HDC screen = ::GetDC(nullptr);
    const int nDpi = screen ? ::GetDeviceCaps(screen, nAxis) : 96;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return nDpi > 0 ? nDpi : 96;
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
            return area.bottom - CaptionHeight();
        }
        default:
            return 0;
    }
}

double TwipsPerPixelX() {
    return 1440.0 / LogicalDpi(LOGPIXELSX);
}
double TwipsPerPixelY() {
    return 1440.0 / LogicalDpi(LOGPIXELSY);
}

double ScreenWidth() {
    return ::GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixelX();
}
double ScreenHeight() {
    return ::GetSystemMetrics(SM_CYSCREEN) * TwipsPerPixelY();
}

}  // namespace platform
