/*
 * Looks up the native id of a form's window, 0 without a widget.
 */
#include "platform/qt/native.h"

#include "platform/qt/form_impl.h"

namespace platform::qt {

uint32_t NativeWindowId(const Form& form) {
    FormWidget* widget = form.impl().widget;
    return widget ? widget->NativeId() : 0;
}

}  // namespace platform::qt
