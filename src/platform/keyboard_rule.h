// When the game may take the keyboard back for the answer box (at start-up, and
// each time a balloon shows): the one rule of every real backend.
#pragma once

namespace platform {

// Who holds the keyboard at the moment the game asks for it.
enum class KeyboardHolder {
    NobodyYet,           // the program has not had the keyboard yet: it is starting
    ThisProgram,         // one of the program's own windows, the answer box included
    ThisProgramsDialog,  // the version box or a message box, which the player reads
    AnotherProgram,      // the player works elsewhere
};

// As on Windows: a program in the background never takes the foreground, and a
// balloon never takes the keyboard from a dialog the player has open.
constexpr bool MayTakeKeyboard(KeyboardHolder holder) {
    return holder == KeyboardHolder::NobodyYet || holder == KeyboardHolder::ThisProgram;
}

}  // namespace platform
