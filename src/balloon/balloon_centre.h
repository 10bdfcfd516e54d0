// The balloon's centre piece: a white strip exactly as wide as the word, lined
// black along its top and bottom. It also carries the answer timer and holds the
// four end-piece pictures that the balloon hands to BalloonLeft and BalloonRight.
#pragma once

#include <array>
#include <memory>

#include "platform/form.h"
#include "platform/line.h"
#include "platform/picture.h"
#include "platform/timer.h"

struct tBalloonCentre : platform::Form {
    tBalloonCentre();

    // The answer timeout: disabled until a balloon is shown; its interval and its
    // event are the game's.
    platform::Timer Timer1{*this};
    // Never shown; only holders of the end pieces' pictures.
    std::array<std::shared_ptr<const platform::Picture>, 4> Picture1;
    platform::Line Line1{*this};
    platform::Line Line2{*this};
};

// Loads the piece at first use (hidden, with its designed properties).
tBalloonCentre& BalloonCentre();
// Destroys it, timer and all; the next BalloonCentre() loads it anew, its timer unwired.
void UnloadBalloonCentre();
