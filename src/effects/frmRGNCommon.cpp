/*
 * Sets a burst window's starting properties; RGNBarnInit then moves and resizes it.
 */
#include "effects/frmRGNCommon.h"

frmRGNCommon::frmRGNCommon() {
    SetCaption("Form2");
    SetAutoRedraw(true);
    SetWidth(1575);
    SetHeight(105);
}
