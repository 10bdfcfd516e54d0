// vpq_x_ask QUESTION [WINDOW-ID]: the X server's answers a test inside Wine cannot
// get itself (a Windows program has no X connection), one fact a line (what it
// holds about one window comes from vpq_shape_dump):
//
//   clients      the window manager's client list, one id a line
//   workarea     X Y W H of the first desktop's work area
//   focus        the window with the keyboard focus
//   sync         "synced" once the window manager has handled everything asked of it
//   override WIN 1 if the window is placed by its program itself, beyond the window
//                manager (override-redirect), else 0
//   putfocus P   puts the keyboard focus on a place of nobody's: none, pointerroot,
//                root or wm (a window of the window manager's own); "put" once done
//
// Exit status: 0, 1 when the window manager did not answer or the focus was not
// put, 2 on bad usage or no display.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "x_probe.h"

int main(int argc, char** argv) {
    const std::string sQuestion = argc >= 2 ? argv[1] : "";
    const bool bNeedsWindow = sQuestion == "override";
    const bool bNeedsPlace = sQuestion == "putfocus";
    const bool bRightCount = argc == (bNeedsWindow || bNeedsPlace ? 3 : 2);
    char* end = nullptr;
    const auto window =
        static_cast<uint32_t>(bNeedsWindow && bRightCount ? std::strtoul(argv[2], &end, 0) : 0);
    using Place = xprobe::XProbe::NobodysPlace;
    const std::map<std::string, Place> places = {{"none", Place::NoWindow},
                                                 {"pointerroot", Place::PointerRoot},
                                                 {"root", Place::Root},
                                                 {"wm", Place::WindowManagersOwn}};
    const auto place = bNeedsPlace && bRightCount ? places.find(argv[2]) : places.end();
    if (!bRightCount || (bNeedsWindow && (end == argv[2] || *end != '\0')) ||
        (bNeedsPlace && place == places.end())) {
        std::fprintf(stderr,
                     "usage: %s clients | workarea | focus | sync | override WIN |\n"
                     "       putfocus none|pointerroot|root|wm\n",
                     argv[0]);
        return 2;
    }
    xprobe::XProbe probe;
    if (!probe.Connected()) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    if (sQuestion == "clients") {
        for (uint32_t client : probe.ClientList()) std::printf("%u\n", client);
        return 0;
    }
    if (sQuestion == "workarea") {
        const auto area = probe.WorkArea();
        if (!area)
            return 1;
        std::printf("%d %d %d %d\n", area->x, area->y, area->width, area->height);
        return 0;
    }
    if (sQuestion == "focus") {
        std::printf("%u\n", probe.InputFocus());
        return 0;
    }
    if (sQuestion == "override") {
        std::printf("%d\n", probe.OverrideRedirect(window) ? 1 : 0);
        return 0;
    }
    if (sQuestion == "putfocus") {
        if (!probe.PutFocus(place->second))
            return 1;
        std::printf("put\n");
        return 0;
    }
    if (sQuestion == "sync") {
        if (!probe.SyncWithWindowManager())
            return 1;
        std::printf("synced\n");
        return 0;
    }
    std::fprintf(stderr, "%s: no question %s\n", argv[0], sQuestion.c_str());
    return 2;
}
