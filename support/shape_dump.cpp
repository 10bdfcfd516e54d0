// vpq_shape_dump WINDOW-ID: what the X server holds about one window, one fact a
// line, for scripts to grep:
//
//   geometry X Y WIDTH HEIGHT      (origin in root coordinates)
//   viewable 0|1
//   state ATOM...                  (_NET_WM_STATE)
//   shaped 0|1                     (whether a bounding shape is set)
//   rect X Y WIDTH HEIGHT          (one line per rectangle of the bounding shape)
//
// Exit status: 0, 1 when the window does not exist, 2 on bad usage or no display.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "x_probe.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID (decimal or 0x hex)\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const unsigned long nWindow = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0') {
        std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], argv[1]);
        return 2;
    }
    xprobe::XProbe probe;
    if (!probe.Connected()) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    const auto window = static_cast<uint32_t>(nWindow);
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
