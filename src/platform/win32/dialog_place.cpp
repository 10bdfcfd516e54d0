// Taking back the move Wine makes of its own while a new dialog is framed.
#include "platform/win32/dialog_place.h"

namespace platform::win32 {

namespace {

// Long enough for a loaded desktop to have framed the dialog; a player who
// reaches for it sooner ends the watch with the first press.
constexpr ULONGLONG kWatchMs = 5000;

bool Watching(const Form::Impl& form) {
    return form.nPlaceWatchedUntil != 0 && ::GetTickCount64() < form.nPlaceWatchedUntil;
}

bool AnyMouseButtonHeld() {
    for (const int key : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2})
        if (::GetAsyncKeyState(key) & 0x8000)
            return true;
    return false;
}

::RECT GamePlace(const Form::Impl& form) {
    const Form& owner = *form.owner;
    return form.NativePlace(owner.Left(), owner.Top(), owner.Width(), owner.Height());
}

// A window manager that keeps a box inside the work area moves it for good
// reason: a place reaching out of it is the window manager's to change.
bool InsideWorkArea(const ::RECT& place) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoW(::MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor))
        return false;
    const ::RECT& work = monitor.rcWork;
    return place.left >= work.left && place.top >= work.top && place.right <= work.right &&
           place.bottom <= work.bottom;
}

// The window is visible somewhere the game did not put it, and nobody but the
// system can have moved it there.
bool MovedOnItsOwn(const Form::Impl& form) {
    if (!Watching(form) || !::IsWindowVisible(form.hwnd) || AnyMouseButtonHeld())
        return false;
    ::RECT now{};
    const ::RECT place = GamePlace(form);
    return ::GetWindowRect(form.hwnd, &now) && !::EqualRect(&now, &place) && InsideWorkArea(place);
}

}  // namespace

const UINT kRestorePlace = ::RegisterWindowMessageW(L"VPQ.RestorePlace");

// A dialog shown again where the player left it keeps that place.
void WatchPlace(Form::Impl& form) {
    ::RECT now{};
    const ::RECT place = GamePlace(form);
    const bool bAtGamePlace = ::GetWindowRect(form.hwnd, &now) && ::EqualRect(&now, &place);
    form.nPlaceWatchedUntil = bAtGamePlace ? ::GetTickCount64() + kWatchMs : 0;
    form.placeTakenBackFrom = {0, 0, 0, 0};
}

void DialogMoved(Form::Impl& form) {
    if (!Watching(form))
        return;
    if (AnyMouseButtonHeld()) {
        EndPlaceWatch(form);  // a move with a button down may be the player's drag
        return;
    }
    // Inside Wine's own handling of the X event a move would be taken for part
    // of it: the move back waits until that handling is done.
    if (MovedOnItsOwn(form))
        ::PostMessageW(form.hwnd, kRestorePlace, 0, 0);
}

void EndPlaceWatch(Form::Impl& form) {
    form.nPlaceWatchedUntil = 0;
    form.placeTakenBackFrom = {0, 0, 0, 0};
}

// Never a tug of war: a place the dialog was taken back from once and that comes
// again is the window manager's will, and holds.
void RestorePlace(Form::Impl& form) {
    if (!MovedOnItsOwn(form))
        return;
    ::RECT now{};
    ::GetWindowRect(form.hwnd, &now);
    if (::EqualRect(&now, &form.placeTakenBackFrom)) {
        EndPlaceWatch(form);
        return;
    }
    form.placeTakenBackFrom = now;
    const ::RECT place = GamePlace(form);
    ::SetWindowPos(form.hwnd, nullptr, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace platform::win32
