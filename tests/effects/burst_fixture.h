// What the burst tests share: a fresh window system, a burst of their own, and
// ways to pin its random draws and look at its window.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "effects/burst.h"
#include "platform/color.h"
#include "platform/headless/test_view.h"

namespace burst_test {

using namespace platform::headless;

constexpr double kCentreX = 7680;  // the middle of the default 1024 x 768 screen
constexpr double kCentreY = 5000;
constexpr int32_t kRed = platform::RGB(255, 0, 0);

// The draws of nParticles particles, in the order a burst makes them: two for the
// jitter, one for the speed, one for the fade step.
inline std::vector<float> SparkDraws(int nParticles, float r1, float r2, float rSpeed,
                                     float rFade) {
    // Reserved and pushed one by one: inserting a list into the growing vector
    // draws a false -Wstringop-overflow from GCC 12 at -O2.
    std::vector<float> draws;
    draws.reserve(4 * static_cast<size_t>(nParticles));
    for (int i = 0; i < nParticles; ++i) {
        for (float r : {r1, r2, rSpeed, rFade}) {
            draws.push_back(r);
        }
    }
    return draws;
}

class Burst : public ::testing::Test {
  protected:
    tBurst burst;

    void SetUp() override { Reset(); }

    // The game's burst (50 slots from 0 to 360 degrees), 46 particles.
    void StartGameBurst(int32_t nSize = -3, int32_t nColor = kRed) {
        burst.RGNBarnInit(kCentreX, kCentreY, 50, nColor, nSize, 0, 360);
    }
    // One particle flying in direction nAngle, its draws pinned.
    void StartOne(double x, double y, int32_t nAngle, int32_t nSize, float rSpeed = 0,
                  float rFade = 0) {
        ScriptRandom(SparkDraws(1, 0.5f, 0.5f, rSpeed, rFade));
        burst.RGNBarnInit(x, y, 1, kRed, nSize, nAngle, nAngle);
    }
    // The burst's window as the system shows it; none once it is closed.
    std::optional<FormState> Window() const {
        const auto forms = FormsCaptioned("Form2");
        if (forms.empty()) {
            return std::nullopt;
        }
        EXPECT_EQ(forms.size(), 1u);
        return Inspect(*forms.back());
    }
};

}  // namespace burst_test
