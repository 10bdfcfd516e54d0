#include "platform/win32/focus.h"

#include "platform/keyboard_rule.h"
#include "platform/win32/form_impl.h"

namespace platform::win32 {

namespace {

bool bWasEverActive = false;

// The desktop's own windows, which hold the keyboard for nobody: the desktop
// window, and the shell's desktop and taskbar (its thread's windows). Under
// Wine the desktop window is the foreground whenever the X focus is on a window
// that is not Wine's: the window manager's own, after the version box closed.
bool IsDesktopsOwn(HWND window) {
    if (window == nullptr || window == ::GetDesktopWindow())
        return true;
    HWND shell = ::GetShellWindow();
    return shell != nullptr && ::GetWindowThreadProcessId(window, nullptr) ==
                                   ::GetWindowThreadProcessId(shell, nullptr);
}

KeyboardHolder Holder() {
    if (!bWasEverActive)
        return KeyboardHolder::NobodyYet;
    HWND foreground = ::GetForegroundWindow();
    if (IsDesktopsOwn(foreground))
        return KeyboardHolder::Nobody;
    DWORD nProcess = 0;
    ::GetWindowThreadProcessId(foreground, &nProcess);
    return nProcess == ::GetCurrentProcessId() ? KeyboardHolder::ThisProgram
                                               : KeyboardHolder::AnotherProgram;
}

}  // namespace

// The recipe that works on Windows and under Wine alike: the window is shown
// without activation, then the control gets the focus and the window the
// foreground.
void TakeKeyboard(HWND form, HWND control) {
    if (form == nullptr || control == nullptr || !MayTakeKeyboard(Holder()))
        return;
    bWasEverActive = true;
    ::SetFocus(control);
    if (::GetForegroundWindow() != form)
        ::SetForegroundWindow(form);
}

namespace {

struct KeyboardTaker {
    HWND except;
    HWND form = nullptr;
};

BOOL CALLBACK FindKeyboardTaker(HWND window, LPARAM found) {
    auto* taker = reinterpret_cast<KeyboardTaker*>(found);
    const Form::Impl* form = FormOf(window);
    if (window == taker->except || form == nullptr || !form->bTakesFocus ||
        !::IsWindowVisible(window))
        return TRUE;
    taker->form = window;
    return FALSE;
}

}  // namespace

// The keyboard goes on to the window that takes it (the answer box) before the
// window that has it goes (the version box closed): while a window of Wine's
// still has the X focus, Wine hands it on with the keyboard; once it is gone,
// the window manager keeps the focus for itself, and Wine asks it for none.
void HideWindow(HWND window) {
    const bool bWasActive = ::GetActiveWindow() == window;
    if (bWasActive) {
        KeyboardTaker taker{window};
        ::EnumThreadWindows(::GetCurrentThreadId(), FindKeyboardTaker,
                            reinterpret_cast<LPARAM>(&taker));
        if (const Form::Impl* form = FormOf(taker.form))
            TakeKeyboard(taker.form, form->focusControl ? form->focusControl : taker.form);
    }
    ::ShowWindow(window, SW_HIDE);
    if (!bWasActive)
        return;
    const Form::Impl* now = FormOf(::GetActiveWindow());
    if (now != nullptr && !now->bTakesFocus && now->owner->Style() != FormStyle::FixedDialog)
        ::SetActiveWindow(nullptr);
}

}  // namespace platform::win32
