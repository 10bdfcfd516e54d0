// The terminal's lines (the Qt and the headless backends).
#include "platform/console.h"

#include <cstdio>

namespace platform {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    // The system hands over bytes; a UTF-8 desktop's arguments are UTF-8 already.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string CommandName(int argc, char** argv) {
    return argc > 0 && argv[0] != nullptr && *argv[0] != '\0' ? argv[0] : "vpq";
}

void SayNotice(const std::string& sText) {
    std::fputs(sText.c_str(), stdout);
    if (!sText.ends_with('\n'))
        std::fputc('\n', stdout);
    std::fflush(stdout);
}

void SayProblem(const std::string& sCommand, const std::string& sText) {
    std::fprintf(stderr, "%s: %s\n", sCommand.c_str(), sText.c_str());
    std::fflush(stderr);
}

}  // namespace platform
