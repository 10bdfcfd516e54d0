#include "platform/x11/display_check.h"

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>

namespace platform::x11 {

namespace {

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The value of one of Qt's own options ("-display :1", "--platform=xcb").
std::optional<std::string> QtOption(int argc, char** argv, const std::string& sName) {
    for (int i = 1; i < argc; ++i) {
        std::string sArg = argv[i];
        if (sArg.starts_with("--"))
            sArg.erase(0, 1);
        if (sArg == "-" + sName && i + 1 < argc)
            return std::string(argv[i + 1]);
        if (sArg.starts_with("-" + sName + "="))
            return sArg.substr(sName.size() + 2);
    }
    return std::nullopt;
}

std::string Command(int argc, char** argv) {
    return argc > 0 && argv[0] != nullptr && *argv[0] != '\0' ? argv[0] : "vpq";
}

bool XDisplayOpens(const char* display) {
    xcb_connection_t* c = xcb_connect(display, nullptr);
    const bool bOpens = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return bOpens;
}

// The advice names the command as the player started it: an installed game is
// "vpq", one built from the sources is started by its path.
std::string NoDisplay(const char* display, const std::string& sCommand) {
    if (Env("WAYLAND_DISPLAY") != nullptr && display == nullptr)
        return sCommand +
               ": needs X11 (XWayland), but this Wayland session offers no X display "
               "(DISPLAY is not set); enable XWayland, or run it under a virtual "
               "display: xvfb-run " +
               sCommand;
    return sCommand + ": no display found (DISPLAY " +
           std::string(display ? "cannot be opened" : "is not set") +
           "); run it on an X11 desktop, or under a virtual display: xvfb-run " + sCommand;
}

void RoundScaleSetting(const char* name) {
    if (const char* value = Env(name))
        setenv(name, WholeScaleFactors(value).c_str(), 1);
}

}  // namespace

std::string WholeScaleFactors(const std::string& sFactors) {
    std::string sResult;
    std::stringstream entries(sFactors);
    std::string sEntry;
    bool bFirst = true;
    while (std::getline(entries, sEntry, ';')) {
        if (!bFirst)
            sResult += ';';
        bFirst = false;
        const std::size_t nEquals = sEntry.rfind('=');
        const std::string sName = nEquals == std::string::npos ? "" : sEntry.substr(0, nEquals + 1);
        const std::string sValue = sEntry.substr(sName.size());
        char* end = nullptr;
        const double nFactor = std::strtod(sValue.c_str(), &end);
        if (sValue.empty() || end == sValue.c_str() || !std::isfinite(nFactor)) {
            sResult += sEntry;  // not a number: Qt will say what it makes of it
            continue;
        }
        const long nWhole = std::max(1L, static_cast<long>(std::floor(nFactor + 0.5)));
        sResult += sName + std::to_string(nWhole);
    }
    if (!sFactors.empty() && sFactors.back() == ';')
        sResult += ';';
    return sResult;
}

std::string ChooseDisplay(int argc, char** argv) {
    // Pixel art scaled by 1.25 or 1.5 loses its pixels: every factor the desktop
    // sets is made whole; the factor Qt derives from Xft.dpi is rounded likewise
    // (the Round policy, set when the application is made).
    RoundScaleSetting("QT_SCALE_FACTOR");
    RoundScaleSetting("QT_SCREEN_SCALE_FACTORS");

    const std::optional<std::string> displayOption = QtOption(argc, argv, "display");
    const char* display = displayOption ? displayOption->c_str() : Env("DISPLAY");
    std::string sPlatform = QtOption(argc, argv, "platform").value_or("");
    if (sPlatform.empty() && Env("QT_QPA_PLATFORM") != nullptr)
        sPlatform = Env("QT_QPA_PLATFORM");

    // Windows placed at exact points and cut to outlines need X11; offscreen and
    // the like (tools, tests) need no display at all.
    if (sPlatform.starts_with("wayland"))
        return Command(argc, argv) +
               ": needs X11 (XWayland); it cannot place its windows on Wayland itself "
               "(unset QT_QPA_PLATFORM or choose -platform xcb)";
    if (!sPlatform.empty() && !sPlatform.starts_with("xcb"))
        return {};
    if (!XDisplayOpens(display))
        return NoDisplay(display, Command(argc, argv));
    if (sPlatform.empty())
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    return {};
}

}  // namespace platform::x11
