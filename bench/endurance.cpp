// vpq_endurance [FRAMES]: the long game of endurance_scenario.h on the headless
// backend, a million frames (about 17 hours of play at 60 ms) unless told
// otherwise. Prints the memory samples and a verdict; exits 1 when a frame left
// a region behind, the game ended, or memory grew after the warm-up (the first
// tenth of the run): resident size by 1 MB or more, heap in use by 64 KB or more,
// later half of the run against the earlier.
#include <cstdio>
#include <cstdlib>

#include "endurance_scenario.h"

int main(int argc, char** argv) {
    const int64_t nFrames = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const int64_t nSampleEvery = nFrames >= 100'000 ? nFrames / 20 : 1'000;
    const int64_t nWarmUp = nFrames / 10;

    const endurance::tReport report = endurance::Run(nFrames, nSampleEvery);

    std::printf("%10s %12s %14s\n", "frame", "VmRSS (KB)", "heap (bytes)");
    for (const endurance::tSample& s : report.samples)
        std::printf("%10lld %12lld %14lld\n", static_cast<long long>(s.nFrame),
                    static_cast<long long>(s.nResidentKb), static_cast<long long>(s.nHeapBytes));

    const int64_t nRssGrowthKb = endurance::Growth(report, nWarmUp, &endurance::tSample::nResidentKb);
    const int64_t nHeapGrowth = endurance::Growth(report, nWarmUp, &endurance::tSample::nHeapBytes);
    std::printf("frames %lld, balloons %lld, bursts %lld\n", static_cast<long long>(report.nFrames),
                static_cast<long long>(report.nBalloons), static_cast<long long>(report.nBursts));
    std::printf("live regions: at most %lld after a frame, all of them windows' outlines but in "
                "%lld frames (first: %lld, up to %lld more)\n",
                static_cast<long long>(report.nMostRegions),
                static_cast<long long>(report.nFramesLeavingRegions),
                static_cast<long long>(report.nFirstFrameLeavingRegions),
                static_cast<long long>(report.nMostLeftOver));
    std::printf("growth from frame %lld on (later half against earlier): VmRSS %+lld KB, "
                "heap %+lld bytes\n",
                static_cast<long long>(nWarmUp), static_cast<long long>(nRssGrowthKb),
                static_cast<long long>(nHeapGrowth));

    bool bOk = true;
    if (report.nFrames != nFrames || report.bGameOver) {
        std::printf("FAIL: the game ended after %lld frames\n", static_cast<long long>(report.nFrames));
        bOk = false;
    }
    if (report.nFramesLeavingRegions != 0) {
        std::printf("FAIL: frames left regions behind\n");
        bOk = false;
    }
    if (nRssGrowthKb >= 1024 || nHeapGrowth >= 64 * 1024) {
        std::printf("FAIL: memory grew\n");
        bOk = false;
    }
    std::printf("%s\n", bOk ? "endurance: ok" : "endurance: FAILED");
    return bOk ? 0 : 1;
}
