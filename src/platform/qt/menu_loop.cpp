#include "platform/qt/menu_loop.h"

#include "platform/qt/resting_background.h"
#include "platform/qt/x11.h"

namespace platform::qt::menu_loop {

namespace {

int nRunning = 0;

}  // namespace

Running::Running() {
    ++nRunning;
}
Running::~Running() {
    --nRunning;
}

// No frame passes while the menu is open, so every outline is at rest: a yield's
// painting is right here. The overlays stay where they are, below the menu.
void HandlerEnded() {
    if (nRunning == 0)
        return;
    resting_background::PaintAtYield();
    x11::Flush();
}

}  // namespace platform::qt::menu_loop
