/*
 * Carries out the menu's picks on the shared forms and flags. End closes nothing itself: it raises
 * flags, and the play loop stops on bGameOver.
 */
#include "core/menu_commands.h"

#include "balloon/frmC.h"
#include "core/frmKez.h"
#include "core/frm_Version.h"
#include "core/game_state.h"

void mlev_Click(int32_t nIndex) {
    tFrmKez& strip = frmKez();
    for (platform::MenuItem& level : strip.mlev) {
        level.SetChecked(false);
    }
    strip.mlev[nIndex].SetChecked(true);
    frmC().Timer1.SetInterval(kDifficultyIntervals[nIndex]);
}

void mver_Click() {
    frm_Version().Show();
}

void mend_Click() {
    bGameOver = true;
    bQuit = true;
}
