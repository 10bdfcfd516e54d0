#include "effects/burst_window.h"

tBurstWindow::tBurstWindow() {
    SetCaption("Form2");
    SetAutoRedraw(true);
    SetWidth(1575);
    SetHeight(105);
}
