// vpq_shape_dump WINDOW-ID: what the X server holds about one window, one fact a
// line, for scripts to grep:
//
//   geometry X Y WIDTH HEIGHT      (origin in root coordinates)
//   viewable 0|1
//   state ATOM...                  (_NET_WM_STATE)
//   shaped 0|1                     (whether a bounding shape is set)
//   rect X Y WIDTH HEIGHT          (one line per rectangle of the bounding shape)
//
// vpq_shape_dump --geometry WINDOW-ID...: the "geometry" line of each window,
// all read while the server holds every other client still, so they tell one
// moment of windows that their program moves one after another.
//
// Exit status: 0, 1 when a window does not exist, 2 on bad usage or no display.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "x_probe.h"

namespace {

std::optional<uint32_t> WindowId(const char* s) {
    char* end = nullptr;
    const unsigned long nWindow = std::strtoul(s, &end, 0);
    if (end == s || *end != '\0')
        return std::nullopt;
    return static_cast<uint32_t>(nWindow);
}

int Geometries(xprobe::XProbe& probe, int argc, char** argv) {
    std::vector<uint32_t> windows;
    for (int i = 2; i < argc; ++i) {
        const auto window = WindowId(argv[i]);
        if (!window) {
            std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], argv[i]);
            return 2;
        }
        windows.push_back(*window);
    }
    std::vector<std::optional<xprobe::Rect>> geometries;
    {
        const xprobe::XProbe::Hold hold(probe);
        for (uint32_t window : windows) geometries.push_back(probe.RootGeometry(window));
    }
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!geometries[i]) {
            std::fprintf(stderr, "%s: no window %s\n", argv[0], argv[i + 2]);
            return 1;
        }
        const xprobe::Rect& g = *geometries[i];
        std::printf("geometry %d %d %d %d\n", g.x, g.y, g.width, g.height);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool bGeometries = argc >= 3 && std::string(argv[1]) == "--geometry";
    if (argc != 2 && !bGeometries) {
        std::fprintf(stderr, "usage: %s WINDOW-ID (decimal or 0x hex) | --geometry WINDOW-ID...\n",
                     argv[0]);
        return 2;
    }
    xprobe::XProbe probe;
    if (!probe.Connected()) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    if (bGeometries)
        return Geometries(probe, argc, argv);
    const auto id = WindowId(argv[1]);
    if (!id) {
        std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], argv[1]);
        return 2;
    }
    const uint32_t window = *id;
    const auto geometry = probe.RootGeometry(window);
    const auto shape = probe.BoundingShape(window);
    if (!geometry || !shape) {
        std::fprintf(stderr, "%s: no window %s\n", argv[0], argv[1]);
        return 1;
    }
    std::printf("geometry %d %d %d %d\n", geometry->x, geometry->y, geometry->width,
                geometry->height);
    std::printf("viewable %d\n", probe.Viewable(window) ? 1 : 0);
    std::string sState = "state";
    for (const std::string& atom : probe.NetWmState(window)) sState += " " + atom;
    std::printf("%s\n", sState.c_str());
    std::printf("shaped %d\n", shape->bShaped ? 1 : 0);
    for (const xprobe::Rect& r : shape->rects)
        std::printf("rect %d %d %d %d\n", r.x, r.y, r.width, r.height);
    return 0;
}
