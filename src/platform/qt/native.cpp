#include "platform/qt/native.h"

#include "platform/qt/form_impl.h"

namespace platform::qt {

uint32_t NativeWindowId(const Form& form) {
    const FormWidget* widget = form.impl().widget;
    return widget ? static_cast<uint32_t>(widget->winId()) : 0;
}

}  // namespace platform::qt
