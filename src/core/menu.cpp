#include "core/menu.h"

#include "balloon/balloon_centre.h"
#include "core/game_state.h"
#include "core/strip.h"
#include "core/version_box.h"

void mlev_Click(int32_t nIndex) {
    tStrip& strip = Strip();
    for (platform::MenuItem& level : strip.mlev) {
        level.SetChecked(false);
    }
    strip.mlev[nIndex].SetChecked(true);
    BalloonCentre().Timer1.SetInterval(kDifficultyIntervals[nIndex]);
}

void mver_Click() {
    VersionBox().Show();
}

void mend_Click() {
    bGameOver = true;
    bQuit = true;
}
