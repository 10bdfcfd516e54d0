// Who has the keyboard: the program takes it only while it is the active
// application (or as it starts), never from another program in front.
#pragma once

#include "platform/win32/system.h"

namespace platform::win32 {

// Gives the keyboard to `control` on the top-level window `form`.
void TakeKeyboard(HWND form, HWND control);

// Whether the foreground belongs to this program, or the program has not shown a
// window yet (as it starts, it may take the foreground once).
bool IsActiveApplication();

}  // namespace platform::win32
