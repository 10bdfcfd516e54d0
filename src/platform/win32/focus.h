// Who has the keyboard: the program takes it as it starts, from its own windows
// (the version box) and from nobody, never from another program in front.
#pragma once

#include "platform/win32/system.h"

namespace platform::win32 {

// Gives the keyboard to `control` on the top-level window `form`, as the rule of
// platform/keyboard_rule.h allows.
void TakeKeyboard(HWND form, HWND control);

// Hides a top-level window. When it was the active one, the keyboard goes first
// to the window of the program that takes it (the answer box), if one is shown.
// Else the system activates another; an overlay must never be that one (Wine may
// pick one although it is WS_EX_NOACTIVATE, and would then hand it to the window
// manager), so no window of the program is left active instead.
void HideWindow(HWND window);

}  // namespace platform::win32
