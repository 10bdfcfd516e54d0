#include "core/mod_Sub.h"

#include "balloon/frmC.h"
#include "balloon/frmL.h"
#include "balloon/frmR.h"
#include "core/game_state.h"
#include "platform/moved_together.h"
#include "platform/taskbar.h"

int32_t GetTaskbarTop() {
    return platform::TaskbarTopTwips();
}

void PlaceBalloon() {
    if (nSpeaker == -1) {
        return;
    }
    const tZombi& z = Zombi[nSpeaker];
    tFrmL& left = frmL();
    tFrmC& centre = frmC();
    tFrmR& right = frmR();
    const platform::MovedTogether together;  // no piece is ever seen ahead of the others
    // Each new left edge follows from the one just set.
    if (z.Dir != 0) {
        right.SetLeft(z.X - right.Width());
        centre.SetLeft(right.Left() - centre.Width());
        left.SetLeft(centre.Left() - left.Width());
    } else {
        left.SetLeft(z.X + kFigureWidth);
        centre.SetLeft(left.Left() + left.Width());
        right.SetLeft(centre.Left() + centre.Width());
    }
}
