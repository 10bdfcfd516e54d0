// What the program says before it has any window: its usage, its version, why it
// cannot start. Lines on a terminal on Linux; on Windows, which gives a windowed
// program no console, a message box.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments after the program's own path, in UTF-8: on Windows read from
// the system's wide command line and split as the C runtime splits it.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The command as the player started it ("vpq", "./build/app/vpq", "vpq.exe").
std::string CommandName(int argc, char** argv);

// A notice the player asked for (the usage, the version): standard output, or
// a message box.
void SayNotice(const std::string& sText);

// Why the program cannot start: one line on standard error that begins with the
// command's name, or a message box with the game's caption.
void SayProblem(const std::string& sCommand, const std::string& sText);

// The lines of the usage that differ by system.
struct tUsageNotes {
    std::string sExampleWords;  // the example word list, as a player would name it
    std::string sMore;          // the window system's own options, where the README is
};
tUsageNotes UsageNotes();

}  // namespace platform
