/*
 * Turns the desktop's settings, read from environment variables over built-in defaults, into the
 * pixel sizes and places the game's windows should have there. The settings feed the size
 * calculation, whose result can be printed as one line of shell variables. No state is kept
 * between calls.
 */
#include "judge/game_sizes.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "balloon/pop_pictures.h"
#include "core/answer_box.h"
#include "shaping/rgn_derive.h"
#include "shaping/shape_store.h"

namespace judge {

namespace {

constexpr int32_t kTwipsPerPixel = 15;

// Divides before enlarging, so a part pixel is dropped at the game's own size and the result stays
// a multiple of the scale: 505 twips at scale 2 give 33 * 2 = 66, not 67.
int32_t Pixels(int32_t nTwips, int32_t nScale) {
    return nTwips / kTwipsPerPixel * nScale;
}

}  // namespace

tDesktop DesktopFromEnvironment() {
    tDesktop desktop;
    if (const char* s = std::getenv("VPQ_DESKTOP_SCALE"); s && *s)
        desktop.nScale = std::atoi(s);
    if (const char* s = std::getenv("VPQ_DESKTOP_STAGE"); s && *s) {
        std::istringstream in(s);
        in >> desktop.stage.x >> desktop.stage.y >> desktop.stage.width >> desktop.stage.height;
    }
    if (const char* s = std::getenv("VPQ_DESKTOP_TASKBAR_TOP"); s && *s)
        desktop.nTaskbarTop = std::atoi(s);
    if (const char* s = std::getenv("VPQ_NAMELESS_MENUS"); s && std::string_view(s) == "1")
        desktop.bNamelessMenus = true;
    // Text that atoi cannot read gives 0, which would make the scaled sizes vanish.
    if (desktop.nScale < 1)
        desktop.nScale = 1;
    return desktop;
}

tGameSizes GameSizes(const tDesktop& d) {
    const int32_t s = d.nScale;
    tGameSizes sizes{};
    sizes.nScale = s;
    const int32_t nStripHeight = Pixels(kWalkFrameTwips.nHeight, s);
    // The strip's bottom edge meets the taskbar: 33 pixels high above a top of 770, it starts at
    // 737.
    sizes.strip = {d.stage.x, d.nTaskbarTop - nStripHeight, d.stage.width, nStripHeight};
    sizes.nBoxWidth = Pixels(kAnswerBoxTwips.nWidth, s);
    sizes.nBoxHeight = Pixels(kAnswerBoxTwips.nHeight, s);
    // Scale 1 whatever the desktop's, since the field is kept in the game's pixels.
    sizes.field = {Pixels(kAnswerFieldTwips.nLeft, 1), Pixels(kAnswerFieldTwips.nTop, 1),
                   Pixels(kAnswerFieldTwips.nWidth, 1), Pixels(kAnswerFieldTwips.nHeight, 1)};
    sizes.nMessageWidth = Pixels(kMessageTwips.nWidth, s);
    sizes.nMessageHeight = Pixels(kMessageTwips.nHeight, s);
    sizes.nTailPieceWidth = ArtWidth(kPopArt[0]) * s;
    sizes.nPlainPieceWidth = ArtWidth(kPopArt[1]) * s;
    sizes.nPieceHeight = kPopPictureHeight * s;
    sizes.nHeadRows = 7;
    sizes.nFigureWidth = Pixels(kWalkFrameTwips.nWidth, s);
    // The taskbar's top is a root coordinate, so the stage's own top comes off to leave a height.
    sizes.burst = {d.stage.x, d.stage.y, d.stage.width, d.nTaskbarTop - d.stage.y};
    return sizes;
}

std::string ShellAssignments(const tGameSizes& z) {
    std::ostringstream out;
    // FIELD holds four numbers parted by spaces, hence its quotes.
    out << "SCALE=" << z.nScale << " STRIP_X=" << z.strip.x << " STRIP_TOP=" << z.strip.y
        << " STRIP_W=" << z.strip.width << " STRIP_H=" << z.strip.height << " BOX_W=" << z.nBoxWidth
        << " BOX_H=" << z.nBoxHeight << " FIELD=\"" << z.field.x << ' ' << z.field.y << ' '
        << z.field.width << ' ' << z.field.height << "\""
        << " MESSAGE_W=" << z.nMessageWidth << " MESSAGE_H=" << z.nMessageHeight
        << " PIECE_H=" << z.nPieceHeight << '\n';
    return out.str();
}

}  // namespace judge
