// Start-up, the command line, the icon, message boxes and the end of the process.
#include "platform/win32/system.h"

#include <cstdio>
#include <cstdlib>

#include "platform/picture.h"
#include "platform/process.h"
#include "platform/win32/scale.h"
#include "platform/win32/window_system.h"

namespace platform {

namespace {

std::string& TheCommandLine() {
    static std::string sCommandLine;
    return sCommandLine;
}

HICON MakeIcon(const Picture& picture) {
    HDC screen = ::GetDC(nullptr);
    HBITMAP colour = ::CreateCompatibleBitmap(screen, picture.nWidth, picture.nHeight);
    HBITMAP mask = ::CreateBitmap(picture.nWidth, picture.nHeight, 1, 1, nullptr);
    HDC colourDc = ::CreateCompatibleDC(screen), maskDc = ::CreateCompatibleDC(screen);
    HGDIOBJ oldColour = ::SelectObject(colourDc, colour), oldMask = ::SelectObject(maskDc, mask);
    for (int32_t y = 0; y < picture.nHeight; ++y) {
        for (int32_t x = 0; x < picture.nWidth; ++x) {
            const Color c = picture.At(x, y);
            const bool bClear = picture.bHasTransparentColor && c == picture.nTransparentColor;
            ::SetPixel(colourDc, x, y, bClear ? 0 : static_cast<COLORREF>(c));
            ::SetPixel(maskDc, x, y, bClear ? 0xFFFFFF : 0);
        }
    }
    ::SelectObject(colourDc, oldColour);
    ::SelectObject(maskDc, oldMask);
    ::DeleteDC(colourDc);
    ::DeleteDC(maskDc);
    ::ReleaseDC(nullptr, screen);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(colour);
    ::DeleteObject(mask);
    return icon;
}

}  // namespace

// argv is UTF-8 here: the arguments the game's own options left, of the system's
// wide command line.
void StartUp(int argc, char** argv) {
    win32::BecomeDpiAware();  // before any window exists
    std::string& sCommandLine = TheCommandLine();
    sCommandLine.clear();
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            sCommandLine += ' ';
        sCommandLine += argv[i];
    }
    ::timeBeginPeriod(1);  // Sleep and the timers to the millisecond, for the 60 ms frame
    win32::RegisterClasses();
}

const std::string& CommandLine() {
    return TheCommandLine();
}

// Every form carries the icon, those that exist and those made from now on.
void SetApplicationIcon(const Picture& icon) {
    if (HICON handle = MakeIcon(icon))
        win32::SetFormIcon(handle);
}

// Modal for the whole program, above its topmost windows.
void MessageBox(const std::string& text) {
    ::MessageBoxW(nullptr, win32::Wide(text).c_str(), L"VPQ",
                  MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | MB_TOPMOST);
    RethrowHandlerFailure();  // of a handler that ran while the box was open
}

void EndProcess(int code) {
    std::fflush(nullptr);
    ::ExitProcess(static_cast<UINT>(code));  // the system takes every window away
}

}  // namespace platform
