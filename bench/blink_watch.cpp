// vpq_blink_watch X Y W H RRGGBB MILLISECONDS: how long a colour is gone from a
// rectangle of the screen. Reads the root window's pixels there (what the X
// server shows, as a compositor leaves it) as fast as the server answers, for
// MILLISECONDS from the start, and prints
//
//   gone_ms LONGEST first_ms FIRST reads N
//
// LONGEST: the longest stretch of reads that found no pixel of the colour, from
// the last read that found one to the next that did (the whole watch if none
// came back); FIRST: when the colour was first missing, ms from the start (-1
// if never). Exit status 0, 1 without a display, 2 on bad usage.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/x11/reply.h"

namespace {

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether a pixel of the colour lies in the rectangle of the root.
bool Shows(xcb_connection_t* c, xcb_window_t root, int16_t x, int16_t y, uint16_t w, uint16_t h,
           uint32_t colour) {
    const auto image = xcb_reply::Own(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, w, h, ~0u), nullptr));
    if (!image)
        return false;
    const int nBytes = xcb_get_image_data_length(image.get());
    const uint8_t* data = xcb_get_image_data(image.get());
    // A 24-bit screen keeps 32 bits a pixel, blue first.
    for (int i = 0; i + 3 < nBytes; i += 4) {
        const uint32_t pixel =
            uint32_t{data[i]} | uint32_t{data[i + 1]} << 8 | uint32_t{data[i + 2]} << 16;
        if (pixel == colour)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: vpq_blink_watch X Y W H RRGGBB MILLISECONDS\n");
        return 2;
    }
    const auto x = static_cast<int16_t>(std::atoi(argv[1]));
    const auto y = static_cast<int16_t>(std::atoi(argv[2]));
    const auto w = static_cast<uint16_t>(std::atoi(argv[3]));
    const auto h = static_cast<uint16_t>(std::atoi(argv[4]));
    const auto colour = static_cast<uint32_t>(std::strtoul(argv[5], nullptr, 16));
    const double nWatchMs = std::atof(argv[6]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "vpq_blink_watch: no display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    const double t0 = Milliseconds();
    double nLastSeen = t0, nLongest = 0, nFirstGone = -1;
    bool bGone = false;
    long nReads = 0;
    for (double t = t0; t - t0 < nWatchMs; t = Milliseconds()) {
        const bool bShows = Shows(c, root, x, y, w, h, colour);
        ++nReads;
        const double now = Milliseconds();
        if (bShows) {
            if (bGone && now - nLastSeen > nLongest)
                nLongest = now - nLastSeen;
            bGone = false;
            nLastSeen = now;
        } else if (!bGone) {
            bGone = true;
            if (nFirstGone < 0)
                nFirstGone = now - t0;
        }
    }
    if (bGone && Milliseconds() - nLastSeen > nLongest)
        nLongest = Milliseconds() - nLastSeen;
    std::printf("gone_ms %.0f first_ms %.0f reads %ld\n", nLongest, nFirstGone, nReads);
    xcb_disconnect(c);
    return 0;
}
