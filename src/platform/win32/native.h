// The native side of forms and text boxes, for tests that look at them through
// the window system itself.
#pragma once

#include "platform/win32/system.h"

#include "platform/form.h"
#include "platform/text_box.h"

namespace platform::win32 {

HWND NativeWindow(const Form& form);
HWND NativeControl(const TextBox& box);

}  // namespace platform::win32
