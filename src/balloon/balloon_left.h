// The balloon's left end piece: a tiny picture cut to its outline. Its design
// height (300 twips) is what others read until the first balloon makes it 270.
#pragma once

#include "platform/form.h"

struct tBalloonLeft : platform::Form {
    tBalloonLeft();
};

// Loads the piece at first use (hidden, with its designed properties).
tBalloonLeft& BalloonLeft();
// Destroys it; the next BalloonLeft() loads it anew.
void UnloadBalloonLeft();
