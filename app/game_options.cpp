/*
 * Sorts the command line into a tGameOptions in one pass from left to right, and builds the help
 * text. Parsing neither prints nor exits: misuse is only recorded in sProblem, which main tests
 * before bHelp and bVersion, so a misused --words wins over --help.
 */
#include "game_options.h"

#include "platform/console.h"

tGameOptions ReadGameOptions(const std::vector<std::string>& arguments) {
    tGameOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& sArgument = arguments[i];
        if (sArgument == "--help") {
            options.bHelp = true;
        } else if (sArgument == "--version") {
            options.bVersion = true;
        } else if (sArgument == "--words" || sArgument.starts_with("--words=")) {
            // The '=' is part of the prefix, so an argument like --wordsX falls through to rest.
            if (options.sWordFile) {
                // The first file stays; a separate value after the second --words is not consumed
                // and lands in rest.
                options.sProblem = "--words is given twice; the game plays with one word file";
            } else if (sArgument != "--words") {
                // 8 is the length of "--words=": "--words=a.txt" gives "a.txt", and a bare
                // "--words=" gives an empty name, caught below.
                options.sWordFile = sArgument.substr(8);
            } else if (i + 1 < arguments.size()) {
                // Advancing i consumes the value, so "--words --help" takes "--help" as the file
                // name.
                options.sWordFile = arguments[++i];
            } else {
                options.sProblem = "--words needs a file: --words FILE";
            }
            if (options.sWordFile && options.sWordFile->empty())
                options.sProblem = "--words needs a file: --words FILE";
        } else {
            options.rest.push_back(sArgument);
        }
    }
    return options;
}

// Short lines: a message box wraps longer ones where it likes.
std::string UsageText(const std::string& sCommand) {
    const platform::tUsageNotes notes = platform::UsageNotes();
    return "Usage: " + sCommand +
           " [--words FILE] [TEXT]\n"
           "\n"
           "VPQ, a typing game on the taskbar: type the\n"
           "word a zombie shows into the answer box and\n"
           "press Enter. Right-click a zombie for the\n"
           "menu; 終了 ends the game.\n"
           "\n"
           "TEXT\n"
           "  any text at all: every Enter counts as a\n"
           "  right answer (the any-answer mode, to try\n"
           "  the game without Japanese input)\n"
           "--words FILE\n"
           "  play with the words of FILE instead of the\n"
           "  built-in ones: UTF-8 text, one word of 1 to\n"
           "  8 characters a line; empty lines and lines\n"
           "  that start with # are skipped. For example:\n"
           "  " +
           sCommand + " --words " + notes.sExampleWords +
           "\n"
           "--help\n"
           "  show this help and exit\n"
           "--version\n"
           "  show the version and exit\n"
           "\n" +
           notes.sMore;
}
