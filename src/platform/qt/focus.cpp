#include "platform/qt/focus.h"

#include <QGuiApplication>

#include "platform/qt/x11.h"

namespace platform::qt::focus {

namespace {

constexpr const char* kFirstActivation = "vpqFirstActivation";

bool HasKeyboard(const QWidget& window) {
    return x11::KeyboardFocusIn({const_cast<QWidget*>(&window)});
}

}  // namespace

void AllowFirstActivation(QWidget& window) {
    window.setProperty(kFirstActivation, true);
}

bool MayActivate(const QWidget& window) {
    return window.property(kFirstActivation).toBool() || HasKeyboard(window);
}

void GiveFocus(QWidget& widget) {
    QWidget* window = widget.window();
    if (MayActivate(*window)) {
        window->setProperty(kFirstActivation, false);
        window->activateWindow();
    }
    widget.setFocus(Qt::OtherFocusReason);
}

}  // namespace platform::qt::focus
