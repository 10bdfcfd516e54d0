// The primary monitor as the system tells it, in device pixels: size, work
// area and caption height; the monitor's scale lies in scale.h.
#include "platform/win32/system.h"

#include "platform/shared/display_readings.h"
#include "platform/win32/scale.h"

namespace platform::native {

int32_t DeviceScale() {
    return win32::Scale();
}
// The game's pixel is always 15 twips, at every scale.
int32_t TwipsPerGamePixel() {
    return 15;
}

int32_t ScreenWidthPixels() {
    return ::GetSystemMetrics(SM_CXSCREEN);
}
int32_t ScreenHeightPixels() {
    return ::GetSystemMetrics(SM_CYSCREEN);
}
int32_t WorkAreaBottomPixels() {
    ::RECT area{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        area.bottom = ::GetSystemMetrics(SM_CYSCREEN);
    return area.bottom;
}
int32_t CaptionPixels() {
    return ::GetSystemMetrics(4 /* SM_CYCAPTION */);
}

}  // namespace platform::native
