#include "core/menu.h"

#include "balloon/balloon_centre.h"
#include "core/game_rules.h"
#include "core/version_box.h"

tGameMenu::tGameMenu(platform::Form& owner) : mpop{owner, "mpop"} {
    mpop.SetVisible(false);
    mlev[static_cast<size_t>(nDifficulty)].SetChecked(true);
    for (int32_t nIndex = 0; nIndex < static_cast<int32_t>(mlev.size()); ++nIndex) {
        mlev[static_cast<size_t>(nIndex)].OnClick = [this, nIndex] { mlev_Click(nIndex); };
    }
    mver.OnClick = mver_Click;
    mend.OnClick = mend_Click;
}

void tGameMenu::mlev_Click(int32_t nIndex) {
    const int32_t nInterval = ChooseDifficulty(nIndex);
    for (platform::MenuItem& level : mlev) {
        level.SetChecked(false);
    }
    mlev[static_cast<size_t>(nDifficulty)].SetChecked(true);
    BalloonCentre().Timer1.SetInterval(nInterval);
}

void tGameMenu::mver_Click() {
    VersionBox().Show();
}

void tGameMenu::mend_Click() {
    ChooseEnd();
}
