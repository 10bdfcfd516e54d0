// Keyboard focus as on Windows (platform/keyboard_rule.h): a program in the
// background never takes the foreground. A window that takes the keyboard is
// activated when it is first shown (the program has just been started, or the
// player has just opened it); after that the program activates it only while
// the keyboard is in one of its own windows other than a dialog: the player's
// other programs and the game's own dialog (the version box) keep the keyboard
// until the player leaves them. Overlays never take it.
#pragma once

#include <QWidget>

namespace platform::qt::focus {

// A window that takes the keyboard is about to be shown for the first time.
void AllowFirstActivation(QWidget& window);
// Whether showing this window, or focusing a widget in it, may activate it.
bool MayActivate(const QWidget& window);
// Gives the keyboard focus to the widget: within its window always, and to its
// window as well when that may be activated or has the keyboard already.
void GiveFocus(QWidget& widget);

}  // namespace platform::qt::focus
