// What a form holds, shared by the form's source files.
#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/qt/form_widget.h"

namespace platform {

struct Form::Impl {
    FormStyle style = FormStyle::Borderless;
    QPointer<qt::FormWidget> widget;
    int64_t nShowCount = 0;
    Color nForeColor = RGB(0, 0, 0);
    std::shared_ptr<const Picture> picture;
    Font font;
    double nCurrentX = 0, nCurrentY = 0;  // twips
    // A form with a text box takes the focus when shown; any other never does.
    bool bTakesFocus = false;

    void ApplyGeometry(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight);  // twips
};

}  // namespace platform
