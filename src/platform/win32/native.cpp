/*
 * Reads the window handle out of a form's Impl.
 */
#include "platform/win32/native.h"

#include "platform/win32/form_impl.h"

namespace platform::win32 {

HWND NativeWindow(const Form& form) {
    return form.impl().hwnd;
}

}  // namespace platform::win32
