// The program's one random generator, shared by the real backends.
#include "platform/random.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(1);
    return generator;
}

}  // namespace

void Randomize() {
    static uint64_t nReseeds = 0;
    const auto nNow =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    ++nReseeds;
    std::seed_seq seed{static_cast<uint32_t>(nNow), static_cast<uint32_t>(nNow >> 32),
                       static_cast<uint32_t>(nReseeds), static_cast<uint32_t>(nReseeds >> 32)};
    Generator().seed(seed);
}

float Rnd() {
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(Generator()() >> 8) / 16777216.0f;
}

}  // namespace platform
