// A reproducible random generator: splitmix64, seeded 1 by Reset.
#include "platform/random.h"

#include "platform/headless/system.h"

namespace platform {

namespace {

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t NextRandom(uint64_t& nState) {
    nState += 0x9E3779B97F4A7C15ull;
    return Mix(nState);
}

}  // namespace

// The counter makes two re-seeds within one millisecond differ.
void Randomize() {
    headless::Session& session = headless::TheSession();
    ++session.nRandomizes;
    session.nRandomState = Mix((uint64_t{session.nClock} << 32) ^ uint64_t(session.nRandomizes));
}

float Rnd() {
    headless::Session& session = headless::TheSession();
    if (!session.scriptedRandom.empty()) {
        const float value = session.scriptedRandom.front();
        session.scriptedRandom.pop_front();
        return value;
    }
    // The top 24 bits: exactly representable in a float, so the result stays below 1.
    return static_cast<float>(NextRandom(session.nRandomState) >> 40) * 0x1p-24f;
}

}  // namespace platform

namespace platform::headless {

void ScriptRandom(std::vector<float> values) {
    TheSession().scriptedRandom.assign(values.begin(), values.end());
}
int64_t RandomizeCount() {
    return TheSession().nRandomizes;
}

}  // namespace platform::headless
