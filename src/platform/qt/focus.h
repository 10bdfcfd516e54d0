// Keyboard focus as on Windows: a program in the background never takes the
// foreground. A window that takes the keyboard is activated when it is first
// shown (the program has just been started, or the player has just opened it);
// after that, the focus comes back to it only while the program is active.
#pragma once

#include <QWidget>

namespace platform::qt::focus {

// A window that takes the keyboard is about to be shown for the first time.
void AllowFirstActivation(QWidget& window);
// Whether showing this window may activate it.
bool MayActivate(const QWidget& window);
// Gives the keyboard focus to the widget: within its window always, and to its
// window as well when that may be activated.
void GiveFocus(QWidget& widget);

}  // namespace platform::qt::focus
