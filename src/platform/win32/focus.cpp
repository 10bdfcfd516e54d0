#include "platform/win32/focus.h"

#include "platform/win32/form_impl.h"

namespace platform::win32 {

namespace {

bool bWasEverActive = false;

}  // namespace

bool IsActiveApplication() {
    HWND foreground = ::GetForegroundWindow();
    DWORD nProcess = 0;
    if (foreground != nullptr)
        ::GetWindowThreadProcessId(foreground, &nProcess);
    const bool bOurs = foreground == nullptr || nProcess == ::GetCurrentProcessId();
    return bOurs || !bWasEverActive;
}

// The recipe that works on Windows and under Wine alike: the window is shown
// without activation, then the control gets the focus and the window the
// foreground.
void TakeKeyboard(HWND form, HWND control) {
    if (form == nullptr || control == nullptr || !IsActiveApplication())
        return;
    bWasEverActive = true;
    ::SetFocus(control);
    if (::GetForegroundWindow() != form)
        ::SetForegroundWindow(form);
}

void HideWindow(HWND window) {
    const bool bWasActive = ::GetActiveWindow() == window;
    ::ShowWindow(window, SW_HIDE);
    if (!bWasActive)
        return;
    const Form::Impl* now = FormOf(::GetActiveWindow());
    if (now != nullptr && !now->bTakesFocus && now->style != FormStyle::FixedDialog)
        ::SetActiveWindow(nullptr);
}

}  // namespace platform::win32
