// What the popup menu's entries do: the difficulty, the version box and End.
#pragma once

#include <cstdint>

#include "balloon/balloon_centre.h"  // the answer time of each difficulty

// Moves the check mark to difficulty nIndex and sets the answer timer's interval.
// A countdown already running finishes with the interval it started with; the new
// one counts from the next balloon, so a player is never cut short mid-word.
void mlev_Click(int32_t nIndex);
// Shows the single version box (modeless, no owner).
void mver_Click();
// Ends the game: the play loop stops after its frame and the program ends.
void mend_Click();
