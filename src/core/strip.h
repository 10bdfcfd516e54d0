// The horde strip: one window as wide as the screen and 495 twips high, lying on the
// taskbar's top edge. Its outline is the union of all zombie figures; what shows
// through is its dark-red back colour. It owns the game's popup menu.
#pragma once

#include <cstdint>

#include "core/menu.h"
#include "platform/form.h"

struct tStrip : platform::Form {
    tStrip();

    tGameMenu menu{*this};
};

// Loads the strip at first use (hidden) and returns it.
tStrip& Strip();
bool IsStripLoaded();
void UnloadStrip();

// Right button only: opens the strip's menu at the pointer, returns when it closes.
void OpenGameMenu(int32_t nButton);
