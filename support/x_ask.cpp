// vpq_x_ask QUESTION [WINDOW-ID]: the X server's answers a test inside Wine cannot
// get itself (a Windows program has no X connection), one fact a line:
//
//   window WIN   geometry X Y W H / viewable 0|1 / override 0|1 / state ATOM... /
//                shaped 0|1 / rect X Y W H (one line per rectangle of the bounding shape)
//   clients      the window manager's client list, one id a line
//   workarea     X Y W H of the first desktop's work area
//   focus        the window with the keyboard focus
//   sync         "synced" once the window manager has handled everything asked of it
//   close WIN    asks the window manager to close the window, as its close box does
//
// Exit status: 0, 1 when the window does not exist or the window manager did not
// answer, 2 on bad usage or no display.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "x_probe.h"

namespace {

bool WindowId(const char* sText, uint32_t& nWindow) {
    char* end = nullptr;
    const unsigned long n = std::strtoul(sText, &end, 0);
    nWindow = static_cast<uint32_t>(n);
    return end != sText && *end == '\0';
}

int Window(xprobe::XProbe& probe, uint32_t window) {
    const auto geometry = probe.RootGeometry(window);
    const auto shape = probe.BoundingShape(window);
    if (!geometry || !shape)
        return 1;
    std::printf("geometry %d %d %d %d\n", geometry->x, geometry->y, geometry->width,
                geometry->height);
    std::printf("viewable %d\n", probe.Viewable(window) ? 1 : 0);
    std::printf("override %d\n", probe.OverrideRedirect(window) ? 1 : 0);
    std::string sState = "state";
    for (const std::string& atom : probe.NetWmState(window)) sState += " " + atom;
    std::printf("%s\n", sState.c_str());
    std::printf("shaped %d\n", shape->bShaped ? 1 : 0);
    for (const xprobe::Rect& r : shape->rects)
        std::printf("rect %d %d %d %d\n", r.x, r.y, r.width, r.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string sQuestion = argc >= 2 ? argv[1] : "";
    const bool bNeedsWindow = sQuestion == "window" || sQuestion == "close";
    uint32_t window = 0;
    if (argc != (bNeedsWindow ? 3 : 2) || (bNeedsWindow && !WindowId(argv[2], window))) {
        std::fprintf(stderr,
                     "usage: %s window WIN | clients | workarea | focus | sync | close WIN\n",
                     argv[0]);
        return 2;
    }
    xprobe::XProbe probe;
    if (!probe.Connected()) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    if (sQuestion == "window")
        return Window(probe, window);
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
    if (sQuestion == "sync") {
        if (!probe.SyncWithWindowManager())
            return 1;
        std::printf("synced\n");
        return 0;
    }
    if (sQuestion == "close") {
        probe.RequestClose(window);
        return 0;
    }
    std::fprintf(stderr, "%s: no question %s\n", argv[0], sQuestion.c_str());
    return 2;
}
