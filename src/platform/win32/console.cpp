// What vpq.exe says before any window: a message box, since a windowed program
// has no console to write to.
#include "platform/win32/system.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/console.h"
#include "platform/win32/scale.h"

namespace platform {

namespace {

void Box(const std::string& sText) {
    win32::BecomeDpiAware();  // drawn sharp at the monitor's scale, not stretched
    ::MessageBoxW(nullptr, win32::Wide(sText).c_str(), L"VPQ",
                  MB_OK | MB_SETFOREGROUND | MB_TOPMOST);
}

}  // namespace

// The C runtime's argv is in the system's ANSI code page, which cannot hold
// every file name; the wide command line can.
std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
    std::vector<std::string> arguments;
    int nCount = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &nCount);
    if (words == nullptr)
        return arguments;
    for (int i = 1; i < nCount; ++i) arguments.push_back(win32::Narrow(words[i]));
    ::LocalFree(words);
    return arguments;
}

std::string CommandName(int /*argc*/, char** /*argv*/) {
    return "vpq.exe";
}

void SayNotice(const std::string& sText) {
    Box(sText);
}

void SayProblem(const std::string& /*sCommand*/, const std::string& sText) {
    Box(sText);
}

}  // namespace platform

namespace platform {

tUsageNotes UsageNotes() {
    return {"words.txt",
            "More in README.txt, beside vpq.exe: how to\n"
            "play, and an example word list.\n"};
}

}  // namespace platform
