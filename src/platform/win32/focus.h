// Who has the keyboard: the program takes it only while it is the active
// application (or as it starts), never from another program in front, and never
// from its own dialog.
#pragma once

#include "platform/win32/system.h"

namespace platform::win32 {

// Gives the keyboard to `control` on the top-level window `form`, as the rule of
// platform/keyboard_rule.h allows.
void TakeKeyboard(HWND form, HWND control);

// Whether the foreground belongs to this program, or the program has not shown a
// window yet (as it starts, it may take the foreground once).
bool IsActiveApplication();

// Hides a top-level window. When it was the active one, the system activates
// another; an overlay must never be that one (Wine may pick one although it is
// WS_EX_NOACTIVATE, and would then hand it to the window manager), so no window
// of the program is left active instead.
void HideWindow(HWND window);

}  // namespace platform::win32
