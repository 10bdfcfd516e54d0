// What a form hands to an open MovedTogether instead of the system.
#pragma once

#include "platform/win32/system.h"

namespace platform::win32 {

// False when no MovedTogether is open: the caller moves or shows it itself.
bool HoldPlace(HWND hwnd, const ::RECT& place);
bool HoldShowing(HWND hwnd);

}  // namespace platform::win32
