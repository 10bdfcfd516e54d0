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
            if (options.sWordFile) {
                options.sProblem = "--words is given twice; the game plays with one word file";
            } else if (sArgument != "--words") {
                options.sWordFile = sArgument.substr(8);
            } else if (i + 1 < arguments.size()) {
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

std::string UsageText(const std::string& sCommand) {
    const platform::tUsageNotes notes = platform::UsageNotes();
    return "Usage: " + sCommand +
           " [--words FILE] [TEXT]\n"
           "VPQ, a typing game on the taskbar: type the word a zombie shows into the\n"
           "answer box and press Enter. Right-click a zombie for the menu; 終了 ends the game.\n"
           "\n"
           "  TEXT          any text at all: every Enter counts as a right answer\n"
           "                (the any-answer mode, to try the game without Japanese input)\n"
           "  --words FILE  play with the words of FILE instead of the built-in ones:\n"
           "                UTF-8 text, one word of 1 to 8 characters a line; empty\n"
           "                lines and lines starting with # are skipped. For example:\n"
           "                  " +
           sCommand + " --words " + notes.sExampleWords +
           "\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n" +
           notes.sMore;
}
