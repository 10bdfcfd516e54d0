#include "platform/qt/focus.h"

#include <QApplication>

#include "platform/qt/x11.h"

namespace platform::qt::focus {

namespace {

constexpr const char* kFirstActivation = "vpqFirstActivation";

bool ProgramIsActive() {
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.push_back(window);
    }
    return x11::KeyboardFocusIn(windows);
}

}  // namespace

void AllowFirstActivation(QWidget& window) {
    window.setProperty(kFirstActivation, true);
}

bool MayActivate(const QWidget& window) {
    return ProgramIsActive() || window.property(kFirstActivation).toBool();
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
