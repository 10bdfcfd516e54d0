// Every form of the game in one place, for those who close them: the end of a game
// and the tests. Each unload is a tolerant step; a form not loaded is skipped.
#pragma once

// The answer box, then the balloon's BalloonLeft, BalloonCentre (its answer timer goes with it)
// and BalloonRight: the first thing the end of play closes.
void UnloadQuestionForms();

// What a won game closes last, in this order: the picture holder, the version box,
// the strip, the end message, and any burst window still open.
void UnloadClosingForms();

// Every form and the burst's window. The next balloon parks its pieces and fills
// its store anew, as the first of a run does.
void UnloadAllForms();
