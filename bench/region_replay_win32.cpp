// vpq_region_replay.exe DUMP SECONDS: the least a Win32 program does for the
// outlines a real game set, the floor of what the Win32 backend costs. DUMP is
// an xtrace log of the game read by `vpq_outline_replay --dump`: every window
// that got an outline, its first place and size, its moves, its showing and
// hiding and each outline in order, frame by frame. The replay makes one
// borderless topmost tool window for each, which the system paints with one
// solid brush, and plays the frames again and again for SECONDS, one every
// 60 ms: a move is one SetWindowPos, a showing or hiding one ShowWindow, an
// outline one ExtCreateRegion and one SetWindowRgn with redraw; then every
// waiting message is handled, and the rest of the 60 ms slept.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Step {
    std::string sOp;  // place, show, hide, outline
    unsigned long nWindow = 0;
    unsigned nFields = 0;  // place: bit 0 x, 1 y, 2 width, 3 height
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<RECT> rects;
};

struct Recording {
    std::map<unsigned long, Step> created;
    std::vector<std::vector<Step>> frames;
};

Recording Read(const char* sPath) {
    Recording recording;
    std::ifstream in(sPath);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Step step;
        words >> step.sOp;
        if (step.sOp == "frame") {
            recording.frames.emplace_back();
            continue;
        }
        words >> step.nWindow;
        if (step.sOp == "window" || step.sOp == "place") {
            step.nFields = 0xF;
            if (step.sOp == "place")
                words >> step.nFields;
            words >> step.x >> step.y >> step.width >> step.height;
        } else if (step.sOp == "outline") {
            size_t n = 0;
            words >> n;
            for (size_t i = 0; i < n; ++i) {
                int x = 0, y = 0, w = 0, h = 0;
                words >> x >> y >> w >> h;
                step.rects.push_back({x, y, x + w, y + h});
            }
        }
        if (step.sOp == "window")
            recording.created[step.nWindow] = step;
        else if (!recording.frames.empty())
            recording.frames.back().push_back(std::move(step));
    }
    return recording;
}

HRGN MakeRegion(const std::vector<RECT>& rects) {
    std::vector<char> block(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(block.data());
    data->rdh = {sizeof(RGNDATAHEADER),
                 RDH_RECTANGLES,
                 static_cast<DWORD>(rects.size()),
                 static_cast<DWORD>(rects.size() * sizeof(RECT)),
                 {0, 0, 0, 0}};
    if (!rects.empty())
        std::memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
    return ::ExtCreateRegion(nullptr, static_cast<DWORD>(block.size()), data);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DUMP SECONDS\n", argv[0]);
        return 2;
    }
    const Recording recording = Read(argv[1]);
    if (recording.frames.empty()) {
        std::fprintf(stderr, "region_replay: no frame in %s\n", argv[1]);
        return 1;
    }
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = ::CreateSolidBrush(RGB(128, 0, 0));
    windowClass.lpszClassName = L"RegionReplay";
    ::RegisterClassW(&windowClass);
    std::map<unsigned long, HWND> windows;
    for (const auto& [nWindow, place] : recording.created)
        windows[nWindow] =
            ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"RegionReplay",
                              L"", WS_POPUP, place.x, place.y, std::max(place.width, 1),
                              std::max(place.height, 1), nullptr, nullptr, instance, nullptr);

    const DWORD nEnd = ::GetTickCount() + static_cast<DWORD>(std::atol(argv[2])) * 1000;
    std::map<unsigned long, RECT> placed;
    for (const auto& [nWindow, place] : recording.created)
        placed[nWindow] = {place.x, place.y, place.x + place.width, place.y + place.height};
    for (size_t i = 0; static_cast<LONG>(nEnd - ::GetTickCount()) > 0; ++i) {
        const DWORD nStart = ::GetTickCount();
        for (const Step& step : recording.frames[i % recording.frames.size()]) {
            HWND hwnd = windows[step.nWindow];
            if (hwnd == nullptr)
                continue;
            if (step.sOp == "place") {
                RECT& r = placed[step.nWindow];
                const int x = step.nFields & 1 ? step.x : r.left;
                const int y = step.nFields & 2 ? step.y : r.top;
                const int w = step.nFields & 4 ? step.width : r.right - r.left;
                const int h = step.nFields & 8 ? step.height : r.bottom - r.top;
                r = {x, y, x + w, y + h};
                ::SetWindowPos(hwnd, nullptr, x, y, std::max(w, 1), std::max(h, 1),
                               SWP_NOZORDER | SWP_NOACTIVATE);
            } else if (step.sOp == "show") {
                ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
            } else if (step.sOp == "hide") {
                ::ShowWindow(hwnd, SW_HIDE);
            } else if (step.sOp == "outline") {
                ::SetWindowRgn(hwnd, MakeRegion(step.rects), TRUE);
            }
        }
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        const DWORD nTook = ::GetTickCount() - nStart;
        if (nTook < 60)
            ::Sleep(60 - nTook);
    }
    return 0;
}
