// vpq_balloon_frames TOP HEIGHT FRAMES INTERVAL_MS WAIT_MS [DIR]: whether a
// speech balloon ever shows torn on the screen. Reads the screen's own pixels
// (the root window's, as the X server shows them) in the rows TOP to
// TOP + HEIGHT - 1 across the whole screen: first until no balloon shows there
// (the last one gone), then until one does, then FRAMES frames, one every
// INTERVAL_MS, from the balloon's very first frame on. It stops early when the
// balloon goes.
//
// A balloon lies still or moves sideways with its speaker, so every whole frame
// of it is the same picture at another x. The picture that shows most often is
// the balloon's; a frame that shows anything else is torn: a piece missing (the
// first frame of a balloon that shows its pieces one by one), a piece left
// behind by the others (the outline notched where they meet), the word doubled
// by old pixels copied beside the new ones. Prints
//
//   frames N torn T longest L width W height H edge E whole_after_ms MS
//
// N frames read with a balloon in them, T of them torn, L the most torn in a
// row (a tear that lasts rather than one caught between two windows' moves);
// MS how long the balloon took from its first piece on the screen to its whole
// picture (-1 if never). W x H the balloon's
// picture in pixels (its ink's extent), E 1 when it touched the screen's side
// (then W is only what showed). With DIR, the balloon's picture and the torn
// frames are written there as PPM files, for a person to look at.
//
// The root is painted one colour first (the default weave has the balloon's
// own black and white), so that what is not the root is the balloon. Exit
// status 0; 1 without a display or when no balloon came within WAIT_MS; 2 on
// bad usage.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/reply.h"

namespace {

// Windows' classic desktop blue: neither the balloon's black or white nor any
// colour of the game's art.
constexpr uint32_t kRootColour = 0x3a6ea5;
constexpr uint32_t kWhite = 0xffffff;

using Clock = std::chrono::steady_clock;

// One read of the band: 0xRRGGBB per pixel, row by row.
struct tBand {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * nWidth + x]; }
};

// The balloon as one frame shows it: the columns from its leftmost to its
// rightmost pixel that is not the root, around its white.
struct tLook {
    bool bShown = false;
    bool bEdge = false;
    int nLeft = 0;
    int nWidth = 0;
    int nHeight = 0;  // rows from its top ink to its bottom ink
    std::string sPixels;
};

bool ReadBand(xcb_connection_t* c, xcb_window_t root, int nTop, int nWidth, int nHeight,
              tBand& band) {
    const auto image = xcb_reply::Own(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, static_cast<int16_t>(nTop),
                      static_cast<uint16_t>(nWidth), static_cast<uint16_t>(nHeight), ~0u),
        nullptr));
    if (!image)
        return false;
    const int nBytes = xcb_get_image_data_length(image.get());
    if (nBytes < nWidth * nHeight * 4)
        return false;
    const uint8_t* data = xcb_get_image_data(image.get());
    band.nWidth = nWidth;
    band.nHeight = nHeight;
    band.pixels.resize(static_cast<size_t>(nWidth) * nHeight);
    // A 24-bit screen keeps 32 bits a pixel, blue first.
    for (size_t i = 0; i < band.pixels.size(); ++i)
        band.pixels[i] = uint32_t{data[4 * i]} | uint32_t{data[4 * i + 1]} << 8 |
                         uint32_t{data[4 * i + 2]} << 16;
    return true;
}

bool ColumnHas(const tBand& band, int x, bool (*test)(uint32_t)) {
    for (int y = 0; y < band.nHeight; ++y)
        if (test(band.At(x, y)))
            return true;
    return false;
}
bool IsWhite(uint32_t pixel) {
    return pixel == kWhite;
}
bool IsInk(uint32_t pixel) {
    return pixel != kRootColour;
}

tLook LookOf(const tBand& band) {
    tLook look;
    int nFirstWhite = -1;
    int nLastWhite = -1;
    for (int x = 0; x < band.nWidth; ++x)
        if (ColumnHas(band, x, IsWhite)) {
            if (nFirstWhite < 0)
                nFirstWhite = x;
            nLastWhite = x;
        }
    if (nFirstWhite < 0)
        return look;
    int nLeft = nFirstWhite;
    while (nLeft > 0 && ColumnHas(band, nLeft - 1, IsInk)) --nLeft;
    int nRight = nLastWhite;
    while (nRight + 1 < band.nWidth && ColumnHas(band, nRight + 1, IsInk)) ++nRight;
    look.bShown = true;
    look.bEdge = nLeft == 0 || nRight == band.nWidth - 1;
    look.nLeft = nLeft;
    look.nWidth = nRight - nLeft + 1;
    int nTopInk = band.nHeight;
    int nBottomInk = -1;
    look.sPixels.reserve(static_cast<size_t>(look.nWidth) * band.nHeight * 4);
    for (int y = 0; y < band.nHeight; ++y)
        for (int x = nLeft; x <= nRight; ++x) {
            const uint32_t pixel = band.At(x, y);
            if (IsInk(pixel)) {
                nTopInk = std::min(nTopInk, y);
                nBottomInk = std::max(nBottomInk, y);
            }
            look.sPixels.append(reinterpret_cast<const char*>(&pixel), sizeof pixel);
        }
    look.nHeight = nBottomInk - nTopInk + 1;
    return look;
}

// A round trip: every request sent before it has been handled.
void Sync(xcb_connection_t* c) {
    xcb_reply::Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void PaintRoot(xcb_connection_t* c, xcb_window_t root, uint32_t nMask, uint32_t nValue) {
    xcb_change_window_attributes(c, root, nMask, &nValue);
    xcb_clear_area(c, 0, root, 0, 0, 0, 0);
    Sync(c);
}

void SavePpm(const std::string& sPath, const tLook& look, int nHeight) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(sPath.c_str(), "wb"),
                                                       &std::fclose);
    if (!file)
        return;
    std::fprintf(file.get(), "P6\n%d %d\n255\n", look.nWidth, nHeight);
    for (size_t i = 0; i + 3 < look.sPixels.size(); i += 4) {
        uint32_t pixel;
        std::copy_n(look.sPixels.data() + i, 4, reinterpret_cast<char*>(&pixel));
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                      static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file.get());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr,
                     "usage: vpq_balloon_frames TOP HEIGHT FRAMES INTERVAL_MS WAIT_MS [DIR]\n");
        return 2;
    }
    const int nTop = std::atoi(argv[1]);
    const int nHeight = std::atoi(argv[2]);
    const int nFrames = std::atoi(argv[3]);
    const auto interval = std::chrono::milliseconds(std::atoi(argv[4]));
    const auto wait = std::chrono::milliseconds(std::atoi(argv[5]));
    const std::string sDir = argc == 7 ? argv[6] : "";
    if (nHeight <= 0 || nFrames <= 0 || interval.count() <= 0)
        return 2;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "vpq_balloon_frames: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    const int nWidth = screen->width_in_pixels;
    if (nTop < 0 || nTop + nHeight > screen->height_in_pixels)
        return 2;
    PaintRoot(c, root, XCB_CW_BACK_PIXEL, kRootColour);

    tBand band;
    const auto giveUp = Clock::now() + wait;
    auto shown = [&] {
        return ReadBand(c, root, nTop, nWidth, nHeight, band) && LookOf(band).bShown;
    };
    while (shown() && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Read often while waiting, so that the first frame is the balloon's first
    // instant on the screen.
    while (!shown() && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const auto first = Clock::now();
    auto msSinceFirst = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - first).count();
    };
    std::vector<tLook> looks;
    std::vector<double> atMs;
    // Between the frames of the first interval, reads as often: how long the
    // balloon takes to show whole.
    std::vector<tLook> opening;
    std::vector<double> openingAtMs;
    auto next = first;
    while (static_cast<int>(looks.size()) < nFrames) {
        if (!ReadBand(c, root, nTop, nWidth, nHeight, band))
            break;
        tLook look = LookOf(band);
        if (!look.bShown)
            break;
        atMs.push_back(msSinceFirst());
        looks.push_back(std::move(look));
        next += interval;
        while (looks.size() == 1 && Clock::now() < next &&
               ReadBand(c, root, nTop, nWidth, nHeight, band)) {
            openingAtMs.push_back(msSinceFirst());
            opening.push_back(LookOf(band));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_until(next);
    }
    PaintRoot(c, root, XCB_CW_BACK_PIXMAP, XCB_BACK_PIXMAP_NONE);
    xcb_disconnect(c);
    if (looks.empty()) {
        std::fprintf(stderr, "vpq_balloon_frames: no balloon within %d ms\n", std::atoi(argv[5]));
        return 1;
    }

    // The balloon's picture: the one most frames show.
    std::map<std::string, int> nShowing;
    for (const tLook& look : looks) ++nShowing[look.sPixels];
    const std::string& sBalloon =
        std::max_element(nShowing.begin(), nShowing.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    const tLook* balloon = nullptr;
    int nTorn = 0;
    int nStretch = 0;
    int nLongest = 0;
    bool bEdge = false;
    for (size_t i = 0; i < looks.size(); ++i) {
        const tLook& look = looks[i];
        bEdge = bEdge || look.bEdge;
        if (look.sPixels == sBalloon) {
            balloon = balloon ? balloon : &look;
            nStretch = 0;
            continue;
        }
        ++nTorn;
        nLongest = std::max(nLongest, ++nStretch);
        std::fprintf(stderr,
                     "vpq_balloon_frames: frame %zu (%.1f ms) torn: %d pixels wide at x %d\n", i,
                     atMs[i], look.nWidth, look.nLeft);
        if (!sDir.empty())
            SavePpm(sDir + "/torn-" + std::to_string(i) + ".ppm", look, nHeight);
    }
    if (!sDir.empty())
        SavePpm(sDir + "/balloon.ppm", *balloon, nHeight);
    double msWhole = sBalloon == looks.front().sPixels ? 0 : -1;
    for (size_t i = 0; i < opening.size() && msWhole < 0; ++i)
        if (opening[i].sPixels == sBalloon)
            msWhole = openingAtMs[i];
    for (size_t i = 1; i < looks.size() && msWhole < 0; ++i)
        if (looks[i].sPixels == sBalloon)
            msWhole = atMs[i];
    std::printf("frames %zu torn %d longest %d width %d height %d edge %d whole_after_ms %.1f\n",
                looks.size(), nTorn, nLongest, balloon->nWidth, balloon->nHeight, bEdge ? 1 : 0,
                msWhole);
    return 0;
}
