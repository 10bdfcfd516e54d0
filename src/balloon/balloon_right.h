// The balloon's right end piece: a tiny picture cut to its outline.
#pragma once

#include "platform/form.h"

struct tBalloonRight : platform::Form {
    tBalloonRight();
};

// Loads the piece at first use (hidden, with its designed properties).
tBalloonRight& BalloonRight();
// Destroys it; the next BalloonRight() loads it anew.
void UnloadBalloonRight();
