// The program's start-up procedure and its frame loop.
#pragma once

// Reads the command line, starts the game, runs the 60 ms frame loop until the game
// is over, plays the end, and ends the process. Never returns.
[[noreturn]] void Main();

// Starts the game (its state from the rules), fills the shape store, places the
// hidden strip on the taskbar and shows the answer box.
void InitGame();

// One pass of the play loop: motion, speaker, balloon; then sleeps the rest of the
// 60 ms frame (nothing when the frame took that long or longer).
void PlayFrame();
