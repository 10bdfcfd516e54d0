// The process: no display to connect to; message boxes are logged and end at
// once, and the end of the process is an exception the test can catch.
#include "platform/process.h"

#include "platform/headless/system.h"

namespace platform {

using headless::TheSession;

void StartUp(int argc, char** argv) {
    if (TheSession().commandLine)
        return;  // a test's SetCommandLine wins
    std::string sLine;
    // Appended piece by piece: GCC 12 takes `" " + std::string` for an overlapping
    // copy at -O2 (a false -Wrestrict).
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            sLine += ' ';
        sLine += argv[i];
    }
    TheSession().commandLine = sLine;
}

const std::string& CommandLine() {
    static const std::string sNone;
    return TheSession().commandLine ? *TheSession().commandLine : sNone;
}

void SetApplicationIcon(const Picture& icon) {
    TheSession().applicationIcon = icon;
}

void MessageBox(const std::string& text) {
    TheSession().messageBoxes.push_back(text);
}

void EndProcess(int code) {
    throw headless::ProcessEnded{code};
}

}  // namespace platform

namespace platform::headless {

void SetCommandLine(const std::string& sCommandLine) {
    TheSession().commandLine = sCommandLine;
}
const std::vector<std::string>& MessageBoxes() {
    return TheSession().messageBoxes;
}

}  // namespace platform::headless
