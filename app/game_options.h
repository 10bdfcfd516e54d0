// The game's own options, read before the window system's: --help, --version
// and --words FILE. Everything else is handed on: Qt takes its own options
// (-display, -platform, ...), and any text left is the any-answer mode's.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct tGameOptions {
    bool bHelp = false;
    bool bVersion = false;
    std::optional<std::string> sWordFile;  // --words FILE or --words=FILE
    std::vector<std::string> rest;         // for the window system and the game
    std::string sProblem;                  // a misused option, or empty
};

tGameOptions ReadGameOptions(const std::vector<std::string>& arguments);

// What --help prints; sCommand is the command as the player started it.
std::string UsageText(const std::string& sCommand);
