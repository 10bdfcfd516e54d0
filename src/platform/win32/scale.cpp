#include "platform/win32/scale.h"

#include <algorithm>

namespace platform::win32 {

namespace {

int nScale = 1;
int nRowsBelowGrid = 0;

int SystemDpi() {
    using GetDpiForSystemFunction = UINT(WINAPI*)();
    HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    if (auto get = reinterpret_cast<GetDpiForSystemFunction>(
            reinterpret_cast<void*>(::GetProcAddress(user32, "GetDpiForSystem"))))
        return static_cast<int>(get());
    HDC screen = ::GetDC(nullptr);
    const int nDpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return nDpi;
}

// Read with the scale: the game reads the taskbar's place once, at start-up.
void ReadRowsBelowGrid() {
    ::RECT area{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        area.bottom = ::GetSystemMetrics(SM_CYSCREEN);
    nRowsBelowGrid = area.bottom % nScale;
}

}  // namespace

// Looked up by name: Windows before 10 1703 has no DPI awareness contexts, and
// before 8.1 only the system-wide kind.
void BecomeDpiAware() {
    using SetContextFunction = BOOL(WINAPI*)(HANDLE);
    HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    auto setContext = reinterpret_cast<SetContextFunction>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2. Both calls fail harmlessly when
    // the manifest has set the awareness already.
    if (setContext == nullptr || !setContext(reinterpret_cast<HANDLE>(-4)))
        ::SetProcessDPIAware();
    nScale = ScaleOfDpi(SystemDpi());
    ReadRowsBelowGrid();
}

int Scale() {
    return nScale;
}

int RowsBelowGrid() {
    return nRowsBelowGrid;
}

int ScaleOfDpi(int nDpi) {
    return std::max(1, (nDpi * 2 + 96) / 192);
}

bool SetDpi(int nDpi) {
    const int nNew = ScaleOfDpi(nDpi);
    if (nNew == nScale)
        return false;
    nScale = nNew;
    ReadRowsBelowGrid();
    return true;
}

}  // namespace platform::win32
