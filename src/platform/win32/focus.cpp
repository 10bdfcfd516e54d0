#include "platform/win32/focus.h"

#include <string_view>

#include "platform/keyboard_rule.h"
#include "platform/win32/form_impl.h"

namespace platform::win32 {

namespace {

bool bWasEverActive = false;

// A message box is a system dialog of the program's own thread.
bool IsDialog(HWND window) {
    if (const Form::Impl* form = FormOf(window))
        return form->style == FormStyle::FixedDialog;
    wchar_t sClass[8] = {};
    return ::GetClassNameW(window, sClass, 8) > 0 && std::wstring_view(sClass) == L"#32770";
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
    if (now != nullptr && !now->bTakesFocus && now->style != FormStyle::FixedDialog)
        ::SetActiveWindow(nullptr);
}

}  // namespace platform::win32
