// Native windows kept for the next form that needs one of the same kind.
//
// Every burst is a new form, and an X window created and destroyed a turn costs
// the X server, the window manager and the panel far more than the burst itself.
// An overlay window that showed only its colour is kept, hidden, when its form is
// unloaded and handed, as good as new, to the next form of the same kind.
#pragma once

#include <QtCore/qnamespace.h>

namespace platform::qt {

class FormWidget;

// A kept window of these flags, or a new one.
FormWidget* TakeFormWidget(Qt::WindowFlags flags);
// The form that owned the window is gone: the window leaves the screen at once,
// and is kept or deleted once control is back in an event loop.
void ReleaseFormWidget(FormWidget* widget);

}  // namespace platform::qt
