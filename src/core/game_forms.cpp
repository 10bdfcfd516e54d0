/*
 * Closes the game's windows in two groups, each unload wrapped on its own so that one failure does
 * not keep the later ones from running.
 */
#include "core/game_forms.h"

#include "balloon/frmC.h"
#include "balloon/frmL.h"
#include "balloon/frmR.h"
#include "balloon/mod_RGN_pop.h"
#include "core/frmKez.h"
#include "core/frmMessage.h"
#include "core/frm_TextBox.h"
#include "core/frm_Version.h"
#include "effects/cRGNBarn.h"
#include "platform/tolerant.h"
#include "shaping/frm_RGN_Picture.h"

using platform::Tolerant;

void UnloadQuestionForms() {
    Tolerant(UnloadFrmTextBox);
    Tolerant(UnloadFrmL);
    Tolerant(UnloadFrmC);
    Tolerant(UnloadFrmR);
}

void UnloadClosingForms() {
    Tolerant(UnloadFrmRgnPicture);
    Tolerant(UnloadFrmVersion);
    Tolerant(UnloadFrmKez);
    Tolerant(UnloadFrmMessage);
    Tolerant([] { oBarn.RGNBarnEnd(); });
}

void UnloadAllForms() {
    UnloadQuestionForms();
    UnloadClosingForms();
    // Neither group clears this flag, so it must fall here, together with the balloon's windows.
    bPopLoaded = false;
}
