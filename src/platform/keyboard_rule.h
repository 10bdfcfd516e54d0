// When the game may take the keyboard for the answer box (at start-up, and each
// time a balloon shows): the one rule of every real backend.
#pragma once

namespace platform {

// Who holds the keyboard at the moment the game asks for it.
enum class KeyboardHolder {
    NobodyYet,       // the program has not had the keyboard yet: it is starting
    Nobody,          // no window, or the desktop's own: the window manager's, the root
    ThisProgram,     // one of the program's own windows, the version box included
    AnotherProgram,  // the player works elsewhere
};

// As on Windows, a program in the background never takes the foreground. The
// keyboard that nobody holds is the game's: a closed version box leaves it with
// the window manager, and the next balloon must bring it back to the answer box.
// The game's own windows yield to the answer box, the version box too: it stays
// open behind.
constexpr bool MayTakeKeyboard(KeyboardHolder holder) {
    return holder != KeyboardHolder::AnotherProgram;
}

}  // namespace platform
