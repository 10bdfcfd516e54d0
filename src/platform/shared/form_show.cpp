// Showing a form: the show count and a fixed dialog's centring at its first
// showing, alike on every backend. A second Show brings the form to the front, so
// a box the player opens again comes back from behind other windows.
#include "platform/display.h"
#include "platform/form.h"

namespace platform {

void Form::Show() {
    if (Visible()) {
        BringToFront();
        return;
    }
    const bool bFirstShowing = ++nShowCount_ == 1;
    if (bFirstShowing && style_ == FormStyle::FixedDialog) {
        Move((ScreenWidth() - Width()) / 2, (ScreenHeight() - Height()) / 2);
    }
    ShowHidden(bFirstShowing);
}

}  // namespace platform
