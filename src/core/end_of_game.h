// The end of a game: the closing steps, the win and defeat sequences, the linger
// loop. Every step runs in tolerant mode: a failing one is abandoned, the next runs.
#pragma once

// Everything after the play loop up to the end of the process.
void EndOfGame();
