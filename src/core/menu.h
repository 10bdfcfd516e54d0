// The game's popup menu: the difficulty, the version box and End. The strip owns
// it; the answer box opens the strip's.
#pragma once

#include <array>
#include <cstdint>

#include "platform/form.h"
#include "platform/menu.h"

struct tGameMenu {
    explicit tGameMenu(platform::Form& owner);

    // The hidden root opens as the popup; its form shows no menu bar.
    platform::MenuItem mpop;
    platform::MenuItem mnan{mpop, "難易度"};
    std::array<platform::MenuItem, 3> mlev{{{mnan, "易しい"}, {mnan, "普通"}, {mnan, "難しい"}}};
    platform::MenuItem sep2{mpop, "-"};
    platform::MenuItem mver{mpop, "バージョン情報"};
    platform::MenuItem sep{mpop, "-"};
    platform::MenuItem mend{mpop, "終了"};

    // Moves the check mark to difficulty nIndex and sets the answer timer's interval.
    // A countdown already running finishes with the interval it started with; the
    // new one counts from the next balloon, so a player is never cut short mid-word.
    void mlev_Click(int32_t nIndex);
    // Shows the single version box (modeless, no owner).
    static void mver_Click();
    // Ends the game: the play loop stops after its frame and the program ends.
    static void mend_Click();
};
