// The horde strip: one window as wide as the screen and 495 twips high, lying on the
// taskbar's top edge. Its outline is the union of all zombie figures; what shows
// through is its dark-red back colour. It owns the game's popup menu.
#pragma once

#include <array>

#include "platform/form.h"
#include "platform/menu.h"

struct tStrip : platform::Form {
    tStrip();

    // The hidden root opens as the popup; the strip shows no menu bar.
    platform::MenuItem mpop{*this, "mpop"};
    platform::MenuItem mnan{mpop, "難易度"};
    std::array<platform::MenuItem, 3> mlev{{{mnan, "易しい"}, {mnan, "普通"}, {mnan, "難しい"}}};
    platform::MenuItem sep2{mpop, "-"};
    platform::MenuItem mver{mpop, "バージョン情報"};
    platform::MenuItem sep{mpop, "-"};
    platform::MenuItem mend{mpop, "終了"};
};

// Loads the strip at first use (hidden) and returns it.
tStrip& Strip();
bool IsStripLoaded();
void UnloadStrip();

// Right button only: opens the strip's menu at the pointer, returns when it closes.
void OpenGameMenu(int32_t nButton);
