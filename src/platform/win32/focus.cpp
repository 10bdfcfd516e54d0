#include "platform/win32/focus.h"

#include "platform/keyboard_rule.h"
#include "platform/win32/form_impl.h"

namespace platform::win32 {

namespace {

bool bWasEverActive = false;

// The program's own dialogs are its fixed-dialog forms (the version box). A
// system dialog class is no sign of one: under Wine a window of that class in
// the program's own process held the foreground during play, and a balloon then
// never gave the answer box the keyboard (e2e.win32.win_any_answer). A message
// box of the game ends it, so no balloon follows one.
bool IsDialog(HWND window) {
    const Form::Impl* form = FormOf(window);
    return form != nullptr && form->owner->Style() == FormStyle::FixedDialog;
}

KeyboardHolder Holder() {
    if (!IsActiveApplication())
        return KeyboardHolder::AnotherProgram;
    if (!bWasEverActive)
        return KeyboardHolder::NobodyYet;
    HWND foreground = ::GetForegroundWindow();
    return foreground != nullptr && IsDialog(foreground) ? KeyboardHolder::ThisProgramsDialog
                                                         : KeyboardHolder::ThisProgram;
}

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
    if (form == nullptr || control == nullptr || !MayTakeKeyboard(Holder()))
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
    if (now != nullptr && !now->bTakesFocus && now->owner->Style() != FormStyle::FixedDialog)
        ::SetActiveWindow(nullptr);
}

}  // namespace platform::win32
