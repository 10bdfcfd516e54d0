// The vpq executable: reads the game's own options (--help, --version, --words
// FILE) before any window, then connects to the window system with the rest of
// the command line and hands over to Main.
#include <string>
#include <utility>
#include <vector>

#include "core/game_loop.h"
#include "core/version.h"
#include "core/word_file.h"
#include "core/words.h"
#include "game_options.h"
#include "platform/console.h"
#include "platform/process.h"

namespace {

// A misused option or a word file the game cannot play with.
constexpr int kStatusBadCommandLine = 2;

}  // namespace

int main(int argc, char** argv) {
    const std::string sCommand = platform::CommandName(argc, argv);
    const tGameOptions options = ReadGameOptions(platform::ProgramArguments(argc, argv));
    if (!options.sProblem.empty()) {
        platform::SayProblem(sCommand, options.sProblem + " (" + sCommand + " --help tells more)");
        return kStatusBadCommandLine;
    }
    if (options.bHelp) {
        platform::SayNotice(UsageText(sCommand));
        return 0;
    }
    if (options.bVersion) {
        platform::SayNotice(std::string("VPQ ") + sVersion);
        return 0;
    }
    if (options.sWordFile) {
        tWordFile list = ReadWordFile(*options.sWordFile);
        if (!list.sProblem.empty()) {
            platform::SayProblem(sCommand, list.sProblem);
            return kStatusBadCommandLine;
        }
        UseWords(std::move(list.words));
    }

    // The window system keeps its argv for the whole run.
    static std::vector<std::string> kept;
    static std::vector<char*> keptArgv;
    kept.push_back(argc > 0 ? argv[0] : "vpq");
    kept.insert(kept.end(), options.rest.begin(), options.rest.end());
    for (std::string& sArgument : kept) keptArgv.push_back(sArgument.data());
    keptArgv.push_back(nullptr);
    platform::StartUp(static_cast<int>(kept.size()), keptArgv.data());
    Main();
}
