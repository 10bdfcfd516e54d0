// The balloon's left end piece: a tiny picture cut to its outline. Its design
// height (300 twips) is what others read until the first balloon makes it 270.
#pragma once

#include "platform/form.h"

struct tFrmL : platform::Form {
    tFrmL();
};

// Loads the piece at first use (hidden, with its designed properties).
tFrmL& frmL();
// Destroys it; the next frmL() loads it anew.
void UnloadFrmL();
