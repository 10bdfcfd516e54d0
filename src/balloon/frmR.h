// The balloon's right end piece: a tiny picture cut to its outline.
#pragma once

#include "platform/form.h"

struct tFrmR : platform::Form {
    tFrmR();
};

// Loads the piece at first use (hidden, with its designed properties).
tFrmR& frmR();
// Destroys it; the next frmR() loads it anew.
void UnloadFrmR();
