// The horde: zombie motion frame by frame, and the choice of who speaks.
#pragma once

// One frame of every zombie: rising, walking, wrapping at the screen's edges, the
// end of an explosion; then the strip's outline is set to the union of all figures
// and the window system gets its one yield of the frame. Detects the win.
void MoveZombies();

// When nobody speaks and no explosion plays: the lowest-numbered standing zombie
// with room for the balloon on its walking side speaks a new word.
void ChooseSpeaker();
