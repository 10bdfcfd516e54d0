// The horde on the screen: every zombie's figure, frame by frame, on the strip.
#pragma once

// One frame of every zombie: rising, walking, wrapping at the screen's edges, the
// end of an explosion; then the strip's outline is set to the union of all figures
// and the window system gets its one yield of the frame. A won game hides the strip.
void MoveZombies();
