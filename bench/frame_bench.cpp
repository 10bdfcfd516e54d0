// The work of one frame (motion, the strip's outline, speaker, balloon) on the
// headless backend, at 4, 10 and 20 zombies, with and without a burst playing.
// Reported per frame and as a share of the 60 ms budget (counter budget_pct, in
// per cent of 60 ms, from the frames' own wall time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/game_forms.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/horde.h"
#include "core/speaker_balloon.h"
#include "core/strip.h"
#include "effects/burst.h"
#include "platform/color.h"
#include "platform/headless/test_view.h"
#include "shaping/shape_data.h"

namespace {

void SetUpHorde(int32_t nZombies) {
    platform::headless::Reset();
    InitGame();
    RedimPreserveZombi(20);
    for (int32_t i = 1; i <= 20; ++i) {
        Zombi[i] = tZombi{i * 700, (i % 4) * 100, false, i % 12, i % 2, i <= nZombies, 2};
    }
    nZombiCount = std::min(nZombies, 10);
}

void StartBurst() {
    oBurst.RGNBarnInit(7000, Strip().Top() + 247.0, 50, platform::RGB(255, 0, 0), -3, 0, 360);
}

void BM_Frame(benchmark::State& state) {
    const auto nZombies = static_cast<int32_t>(state.range(0));
    const bool bBurst = state.range(1) != 0;
    SetUpHorde(nZombies);
    if (bBurst) {
        Zombi[1].Blast = true;
        bAnswered = true;
        StartBurst();
    }
    int nFramesInBurst = 0;
    std::chrono::steady_clock::duration framesTime{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MoveZombies();
        ChooseSpeaker();
        PlaceBalloon();
        framesTime += std::chrono::steady_clock::now() - start;
        if (bBurst && ++nFramesInBurst == 40) {
            // Keep a burst in its busy first part: restart it before it thins out.
            state.PauseTiming();
            oBurst.RGNBarnEnd();
            Zombi[1].Blast = true;
            bAnswered = true;
            StartBurst();
            nFramesInBurst = 0;
            state.ResumeTiming();
        }
        // Keep the horde walking forever: no win, no wrap-around surprises.
        for (int32_t i = 1; i <= nZombies; ++i) {
            Zombi[i].Alive = true;
            Zombi[i].Lives = 2;
        }
    }
    const double nSeconds = std::chrono::duration<double>(framesTime).count();
    state.counters["budget_pct"] =
        benchmark::Counter(nSeconds / 0.060 * 100.0, benchmark::Counter::kAvgIterations);
    UnloadAllForms();
}

}  // namespace

BENCHMARK(BM_Frame)
    ->ArgNames({"zombies", "burst"})
    ->ArgsProduct({{4, 10, 20}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
