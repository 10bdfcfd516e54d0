// Keyboard focus as on Windows (platform/keyboard_rule.h): a program in the
// background never takes the foreground. A window that takes the keyboard is
// activated when it is first shown (the program has just been started, or the
// player has just opened it); after that the program activates it unless
// another program holds the keyboard: from the game's own windows (the version
// box) and from nobody (no window, the window manager's own) it takes it back;
// the player's other programs keep it until the player leaves them. Overlays
// never take it.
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
