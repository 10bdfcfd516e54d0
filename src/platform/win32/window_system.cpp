#include "platform/win32/window_system.h"

#include <algorithm>
#include <vector>

#include "platform/form.h"
#include "platform/win32/focus.h"
#include "platform/win32/form_impl.h"

namespace platform::win32 {

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

int nYieldDepth = 0;
HICON formIcon = nullptr;
std::vector<HWND> released;

void DestroyReleased() {
    std::vector<HWND> windows;
    windows.swap(released);
    for (HWND window : windows)
        if (::IsWindow(window))
            ::DestroyWindow(window);
}

// A form with push buttons reads Enter, Escape and Tab as a dialog does (Enter
// presses its default button); a form with a text box gets its keys itself.
bool HandledAsDialog(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || msg.hwnd == nullptr)
        return false;
    HWND root = ::GetAncestor(msg.hwnd, GA_ROOT);
    const Form::Impl* form = FormOf(root);
    return form != nullptr && form->nButtons > 0 && ::IsDialogMessageW(root, &msg);
}

}  // namespace

HINSTANCE Instance() {
    return ::GetModuleHandleW(nullptr);
}

void RegisterClasses() {
    static bool bRegistered = false;
    if (bRegistered)
        return;
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.style = CS_DBLCLKS;
    form.lpfnWndProc = FormWindowProc;
    form.hInstance = Instance();
    form.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = nullptr;  // the form paints all of itself
    form.lpszClassName = kFormClass;
    ::RegisterClassExW(&form);
    bRegistered = true;
}

void HandleWaitingMessages() {
    ++nYieldDepth;
    MSG msg;
    std::vector<WPARAM> timersFired;
    // After a handler failed, what is still waiting stays queued for the next yield.
    while (!HandlerFailed() && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        // A timer that falls due again while this yield runs fires at the next one:
        // the yield never turns into a wait.
        const bool bAgain =
            msg.message == WM_TIMER &&
            std::find(timersFired.begin(), timersFired.end(), msg.wParam) != timersFired.end();
        if (msg.message == WM_TIMER)
            timersFired.push_back(msg.wParam);
        if (!HandledAsDialog(msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (bAgain)
            break;
    }
    if (--nYieldDepth == 0)
        DestroyReleased();
    ::GdiFlush();
    RethrowHandlerFailure();  // a handler's failure goes on from its yield
}

void ReleaseWindow(HWND window) {
    if (window == nullptr)
        return;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);  // its messages reach no form any more
    if (::GetParent(window) == nullptr)
        HideWindow(window);
    else
        ::ShowWindow(window, SW_HIDE);
    released.push_back(window);
    if (nYieldDepth == 0)
        DestroyReleased();
}

void SetFormIcon(HICON icon) {
    formIcon = icon;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            if (FormOf(window) != nullptr) {
                ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(formIcon));
                ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(formIcon));
            }
            return TRUE;
        },
        0);
}

HICON FormIcon() {
    return formIcon;
}

int32_t ShiftState() {
    const auto down = [](int nKey) { return (::GetKeyState(nKey) & 0x8000) != 0; };
    return (down(VK_SHIFT) ? vbShiftMask : 0) | (down(VK_CONTROL) ? vbCtrlMask : 0) |
           (down(VK_MENU) ? vbAltMask : 0);
}

}  // namespace platform::win32
