// What the tests and benchmarks share about a game on the headless backend.
#pragma once

#include "balloon/frmC.h"
#include "balloon/frmL.h"
#include "balloon/frmR.h"
#include "balloon/mod_RGN_pop.h"
#include "core/frmKez.h"
#include "core/frmMessage.h"
#include "core/frm_TextBox.h"
#include "core/frm_Version.h"
#include "effects/cRGNBarn.h"
#include "shaping/frm_RGN_Picture.h"

// Closes every form, so that none outlives the window system's registries at exit.
inline void UnloadEverything() {
    oBarn.RGNBarnEnd();
    UnloadFrmTextBox();
    UnloadFrmL();
    UnloadFrmC();
    UnloadFrmR();
    UnloadFrmMessage();
    UnloadFrmVersion();
    UnloadFrmKez();
    UnloadFrmRgnPicture();
    bPopLoaded = false;
}
