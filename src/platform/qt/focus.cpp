/*
 * Decides whether a window may take the keyboard, from a flag on the window or else the current
 * X11 holder, and moves the focus accordingly.
 */
#include "platform/qt/focus.h"

#include <QVariant>

#include "platform/keyboard_rule.h"
#include "platform/qt/x11.h"

namespace platform::qt::focus {

namespace {

constexpr const char* kFirstActivation = "vpqFirstActivation";

// A property never set reads as false, so an unflagged window asks x11.
KeyboardHolder HolderFor(const QWidget& window) {
    return window.property(kFirstActivation).toBool() ? KeyboardHolder::NobodyYet
                                                      : x11::KeyboardHolderNow();
}

}  // namespace

void AllowFirstActivation(QWidget& window) {
    window.setProperty(kFirstActivation, true);
}

bool MayActivate(const QWidget& window) {
    return MayTakeKeyboard(HolderFor(window));
}

void GiveFocus(QWidget& widget) {
    QWidget* window = widget.window();
    // Read before the flag is cleared below, which would change the answer.
    const KeyboardHolder holder = HolderFor(*window);
    if (MayTakeKeyboard(holder)) {
        window->setProperty(kFirstActivation, false);
        window->activateWindow();
        // A first activation gives NobodyYet, so it skips this.
        if (holder == KeyboardHolder::Nobody && window->isVisible())
            x11::TakeFocusFromNobody(*window);
    }
    // Runs even when activation was refused.
    widget.setFocus(Qt::OtherFocusReason);
}

}  // namespace platform::qt::focus
