// What every control on a form does with its widget.
#pragma once

#include <QWidget>

#include "platform/qt/convert.h"
#include "platform/qt/handlers.h"

namespace platform::qt {

// Places the widget on its form; twips to pixels.
inline void PlaceChild(QWidget* widget, double nLeft, double nTop, double nWidth, double nHeight) {
    if (widget != nullptr)
        widget->setGeometry(PixelsX(nLeft), PixelsY(nTop), PixelsX(nWidth), PixelsY(nHeight));
}

// Takes the widget off the form at once and lets go of it.
inline void ReleaseChild(QWidget* widget) {
    if (widget == nullptr)
        return;
    widget->hide();
    ReleaseLater(widget);
}

}  // namespace platform::qt
