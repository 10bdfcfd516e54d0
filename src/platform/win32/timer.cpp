// The timer control: a system timer on a message-only window, so WM_TIMER is
// dispatched only where messages are handled (a yield, a popup menu, a message
// box), never during Sleep.
#include "platform/win32/system.h"

#include <map>

#include "platform/timer.h"
#include "platform/win32/window_system.h"

namespace platform {

namespace {

std::map<UINT_PTR, Timer*>& Timers() {
    static std::map<UINT_PTR, Timer*> timers;
    return timers;
}

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER)
        return ::DefWindowProcW(window, message, wParam, lParam);
    const auto it = Timers().find(wParam);
    if (it != Timers().end())
        CallHandler(it->second->OnTimer);  // may destroy the timer
    return 0;
}

HWND TimerWindow() {
    static HWND window = [] {
        WNDCLASSEXW timers{};
        timers.cbSize = sizeof timers;
        timers.lpfnWndProc = TimerWindowProc;
        timers.hInstance = win32::Instance();
        timers.lpszClassName = L"VPQTimers";
        ::RegisterClassExW(&timers);
        return ::CreateWindowExW(0, L"VPQTimers", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 win32::Instance(), nullptr);
    }();
    return window;
}

}  // namespace

struct Timer::Impl {
    UINT_PTR nId = 0;
};

Timer::Timer(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {
    static UINT_PTR nNextId = 1;
    impl_->nId = nNextId++;
    Timers()[impl_->nId] = this;
}

Timer::~Timer() {
    ::KillTimer(TimerWindow(), impl_->nId);
    Timers().erase(impl_->nId);
}

void Timer::RestartCountdown(int32_t nMilliseconds) {
    ::KillTimer(TimerWindow(), impl_->nId);
    if (nMilliseconds > 0)
        ::SetTimer(TimerWindow(), impl_->nId, static_cast<UINT>(nMilliseconds), nullptr);
}

}  // namespace platform
