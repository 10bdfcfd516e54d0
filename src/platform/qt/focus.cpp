/*
 * Decides whether a window may be activated, from where the keyboard is now and a one-time mark
 * kept as a property on the window. AllowFirstActivation sets the mark, HolderFor reads it, and
 * GiveFocus clears it.
 */
#include "platform/qt/focus.h"

#include <QApplication>
#include <vector>

#include "platform/keyboard_rule.h"
#include "platform/qt/x11.h"

namespace platform::qt::focus {

namespace {

constexpr const char* kFirstActivation = "vpqFirstActivation";

// A framed window of the program is a dialog the player reads: the version box
// or a message box. The game's own forms are frameless.
bool IsDialog(const QWidget& window) {
    return !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

KeyboardHolder HolderFor(const QWidget& window) {
    // The mark is tested first, so a newly opened window does not depend on where the keyboard is.
    if (window.property(kFirstActivation).toBool())
        return KeyboardHolder::NobodyYet;
    std::vector<QWidget*> shown, dialogs;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (!other->isVisible())
            continue;
        shown.push_back(other);
        if (IsDialog(*other))
            dialogs.push_back(other);
    }
    // The dialogs are a subset of the shown windows, so the second query only tells a dialog from
    // the other windows.
    if (!x11::KeyboardFocusIn(shown))
        return KeyboardHolder::AnotherProgram;
    return x11::KeyboardFocusIn(dialogs) ? KeyboardHolder::ThisProgramsDialog
                                         : KeyboardHolder::ThisProgram;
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
    if (MayActivate(*window)) {
        // Uses up the mark, so the next call depends on who holds the keyboard then.
        window->setProperty(kFirstActivation, false);
        window->activateWindow();
    }
    widget.setFocus(Qt::OtherFocusReason);
}

}  // namespace platform::qt::focus
