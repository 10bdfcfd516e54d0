// What every control on a form does with its widget.
#pragma once

#include <QWidget>

#include "platform/control_place.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/handlers.h"

namespace platform::qt {

// The control looks different now: an overlay draws its controls into the image
// the X server paints it from, which is made anew at the next yield.
inline void ChildChanged(QWidget* widget) {
    if (auto* form = widget ? dynamic_cast<FormWidget*>(widget->parentWidget()) : nullptr;
        form != nullptr && form->IsOverlay())
        form->ContentChanged();
}

// Places the widget on its form; twips to pixels.
inline void PlaceChild(QWidget* widget, const tControlPlace& place) {
    if (widget != nullptr)
        widget->setGeometry(PixelsX(place.nLeft), PixelsY(place.nTop), PixelsX(place.nWidth),
                            PixelsY(place.nHeight));
    ChildChanged(widget);
}

// Takes the widget off the form at once and lets go of it.
inline void ReleaseChild(QWidget* widget) {
    if (widget == nullptr)
        return;
    widget->hide();
    ChildChanged(widget);
    ReleaseLater(widget);
}

}  // namespace platform::qt
