// A window the X server paints from its colour alone (the strip, a burst) keeps
// its background None while its outline changes frame after frame: each outline
// is followed by one fill of the window, so nothing needs the background until
// the outline rests. The first yield that finds the outline unchanged gives the
// background back (and fills once more, for what was uncovered meanwhile); so
// does showing the window. A walking strip then costs one outline and one fill a
// frame, not two window attribute changes more.
#pragma once

namespace platform::qt {

class FormWidget;

namespace resting_background {

// This colour-only window got a new outline and was filled: its background is
// None on the server until a yield finds its outline at rest.
void OutlineChanged(FormWidget& window);
// At the end of a yield: a colour set since a window's last outline reaches the
// server, a window whose outline rests gets its background back, and from here
// every outline counts as at rest until it changes again.
void PaintAtYield();
// No frame passes while a menu is open: every outline is at rest, and what the
// menu covered is repainted from the windows' colours at once.
void AllAtRest();

}  // namespace resting_background
}  // namespace platform::qt
