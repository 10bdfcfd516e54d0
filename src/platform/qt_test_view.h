// What tests read of, and do to, the Qt backend from outside it. The game never
// includes this header; only the backend's own tests do, so that none of them
// includes a file of the backend itself.
#pragma once

#include <cstdint>

#include "platform/font.h"

class QFont;
class QWidget;
struct xcb_connection_t;

namespace platform {
class Form;
}  // namespace platform

namespace platform::qt {

// The X window of the form (its client window, the one the outline is set on);
// 0 while it has none.
uint32_t NativeWindowId(const Form& form);
// The form's top-level widget; nullptr while it has none.
QWidget* FormWindow(const Form& form);

// Qt's connection to the X server; nullptr when the program does not run on X11.
xcb_connection_t* XConnection();

// The font the backend draws a game font with.
QFont QtFont(const Font& font);

// How long, in milliseconds, the text box's caret blinks after the last key,
// click or focus before it stays lit.
int CaretBlinksForMs();

// Whether a compositing manager runs on the program's screen now.
bool CompositorRunning();
// Whether the compositor that runs shows a window given an outline of no pixels
// as nothing.
bool CompositorShowsEmptyOutlines();

// As when a menu closes: every window's outline counts as at rest, and the
// windows painted from their colour alone get their background back at once.
void RestAllOutlines();

}  // namespace platform::qt
