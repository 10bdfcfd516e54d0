// What the popup menu's entries do: the difficulty, the version box and End.
#pragma once

#include <cstdint>

// The answer time of each difficulty, in milliseconds: easy, normal, hard.
inline constexpr int32_t kDifficultyIntervals[3] = {5000, 3500, 3000};

// Moves the check mark to difficulty nIndex and sets the answer timer's interval.
// A countdown already running finishes with the interval it started with; the new
// one counts from the next balloon, so a player is never cut short mid-word.
void mlev_Click(int32_t nIndex);
// Shows the single version box (modeless, no owner).
void mver_Click();
// Ends the game: the play loop stops after its frame and the program ends.
void mend_Click();
