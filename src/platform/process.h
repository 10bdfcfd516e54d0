// The process: start-up of the window system, command line, message box, the end.
#pragma once

#include <string>

namespace platform {

struct Picture;

// Connects to the window system. Without a usable display it prints one line
// saying so (and how to run under a virtual display) and ends with status 1.
void StartUp(int argc, char** argv);

// The command line without the program's own path: the arguments joined by spaces.
const std::string& CommandLine();

// Every window of the program carries this icon.
void SetApplicationIcon(const Picture& icon);

// Modal; OK button only, no icon, caption "VPQ". Returns when closed.
void MessageBox(const std::string& text);

// Ends the process at once: every window vanishes, no further handler runs.
[[noreturn]] void EndProcess(int code);

}  // namespace platform
