/*
 * Lets tests reach the backend's internals through free functions, most of which just pass on a
 * value from a form, the X connection, the fonts or the compositor.
 */
#include "platform/qt_test_view.h"

#include <QFont>

#include "platform/qt/composing_line_edit.h"
#include "platform/qt/compositor.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/resting_background.h"
#include "platform/qt/x11.h"

namespace platform::qt {

uint32_t NativeWindowId(const Form& form) {
    FormWidget* widget = form.impl().widget;
    // 0 is no X window, so it can stand for a form whose widget is gone.
    return widget ? widget->NativeId() : 0;
}

QWidget* FormWindow(const Form& form) {
    return form.impl().widget;
}

xcb_connection_t* XConnection() {
    return x11::Connection();
}

QFont QtFont(const Font& font) {
    return ToQFont(font);
}

int CaretBlinksForMs() {
    return ComposingLineEdit::kCaretBlinksForMs;
}

bool CompositorRunning() {
    return compositor::Running();
}

bool CompositorShowsEmptyOutlines() {
    return compositor::ShowsEmptyOutlines();
}

// Spares a test the wait for a yield that finds the outlines unchanged.
void RestAllOutlines() {
    resting_background::AllAtRest();
}

}  // namespace platform::qt
