#include "core/game_state.h"

#include <cmath>

#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/random.h"

void RedimPreserveZombi(int32_t nBound) {
    Zombi.resize(static_cast<size_t>(nBound) + 1);
}

void FreshPlacement(tZombi& z) {
    z.X = platform::RandomBelow(platform::Rnd(), platform::ScreenWidth());
    z.Frame = platform::RandomBelow(platform::Rnd(), 12);
    z.Dir = platform::RandomBelow(platform::Rnd(), 2);
    z.Blast = false;
}

int32_t StaggeredDepth() {
    // The product is formed in floating point before the floor.
    return static_cast<int32_t>(std::floor(double{platform::Rnd()} * 5 * 165)) + 495;
}
