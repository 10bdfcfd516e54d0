// The game's windows as a desktop shows them: every size comes from the game's
// own art and catalogue, enlarged by the desktop's whole scale factor, and the
// stage is the primary monitor with its taskbar top.
#pragma once

#include <cstdint>
#include <string>

namespace judge {

struct tRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const tRect&, const tRect&) = default;
};

struct tDesktop {
    int32_t nScale = 1;
    tRect stage{0, 0, 1280, 800};  // the primary monitor, in root pixels
    int32_t nTaskbarTop = 770;     // the bottom of its work area
    // The game's pop-up menus carry no name (Win32 menus under Wine), so any
    // nameless pop-up of a menu's size may be one.
    bool bNamelessMenus = false;
};

// The runner's account of its desktop (VPQ_DESKTOP_SCALE, VPQ_DESKTOP_STAGE,
// VPQ_DESKTOP_TASKBAR_TOP, and VPQ_NAMELESS_MENUS=1 for a backend whose menus
// have no name); a plain 1280 x 800 screen with a 30-pixel taskbar
// where it says nothing.
tDesktop DesktopFromEnvironment();

struct tGameSizes {
    int32_t nScale;
    tRect strip;  // on the taskbar's top edge, as wide as the stage
    int32_t nBoxWidth, nBoxHeight;
    tRect field;  // the answer box's text field, in the game's pixels of the box
    int32_t nMessageWidth, nMessageHeight;
    int32_t nTailPieceWidth, nPlainPieceWidth, nPieceHeight;
    int32_t nHeadRows;  // a standing figure shows nothing but its head above them
    int32_t nFigureWidth;
    tRect burst;  // a burst covers the stage down to the taskbar
};

tGameSizes GameSizes(const tDesktop& desktop);

// The sizes as shell assignments (STRIP_H=33 ...), for the scripts that place
// the pointer.
std::string ShellAssignments(const tGameSizes& sizes);

}  // namespace judge
