// A long game on the headless backend: twenty zombies walk for ever, each balloon
// is answered (any-answer mode) a little before its timeout would come, so bursts
// recur, and nobody ever retires. Every frame is the frame loop's own work
// (MoveZombies, ChooseSpeaker, PlaceBalloon) followed by 60 ms of virtual time.
//
// After every frame the live regions are counted against those the windows own
// (each window keeps the outline it was given): none may be left over from the
// frame's own building. Every so many frames the process's resident memory and its heap in use
// are sampled. Used by bench/endurance.cpp (a million frames) and by a short
// CTest run of the same scenario.
#pragma once

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/answer_box.h"
#include "core/game_forms.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/horde.h"
#include "core/screen.h"
#include "core/speaker_balloon.h"
#include "platform/headless/test_view.h"
#include "platform/region.h"
#include "platform/text_box.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace endurance {

struct tSample {
    int64_t nFrame;
    int64_t nResidentKb;  // VmRSS
    int64_t nHeapBytes;   // allocated and not yet freed
};

struct tReport {
    int64_t nFrames = 0;
    int64_t nBalloons = 0;
    int64_t nBursts = 0;
    int64_t nFramesLeavingRegions = 0;  // frames after which regions lived outside the windows
    int64_t nFirstFrameLeavingRegions = -1;
    int64_t nMostLeftOver = 0;
    int64_t nMostRegions = 0;
    bool bGameOver = false;
    std::vector<tSample> samples;
};

inline int64_t ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string sLine; std::getline(status, sLine);)
        if (sLine.rfind("VmRSS:", 0) == 0)
            return std::stoll(sLine.substr(6));
    return -1;
}

// The heap in use: under AddressSanitizer its allocator's own count (freed blocks
// sit in its quarantine, which the resident size would show as growth).
inline int64_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

// The regions the windows hold as their outlines.
inline int64_t RegionsOwnedByWindows() {
    int64_t nOwned = 0;
    for (const platform::Form* form : platform::headless::LiveForms())
        nOwned += platform::headless::Inspect(*form).outline ? 1 : 0;
    return nOwned;
}

inline constexpr int32_t kHorde = 20;

inline void SetUpLongGame() {
    platform::headless::Reset();
    bAnyAnswer = true;
    InitGame();
    RedimPreserveZombi(kHorde);
    for (int32_t i = 1; i <= kHorde; ++i) {
        tZombi& z = Zombi[i];
        if (i > kStartTableBound) {
            FreshPlacement(z, ScreenNow());
            z.Depth = StaggeredDepth();
        }
        z.Alive = true;
        z.Lives = 2;
    }
    nZombiCount = kHorde;  // every slot may speak
}

// Plays nFrames frames; samples memory every nSampleEvery frames (and after the last).
inline tReport Run(int64_t nFrames, int64_t nSampleEvery) {
    SetUpLongGame();
    tReport report;
    report.samples.push_back({0, ResidentKb(), HeapBytes()});

    int32_t nSpeakingFrames = 0;
    bool bWasSpeaking = false;
    bool bWasExploding = false;
    for (int64_t nFrame = 1; nFrame <= nFrames && !bGameOver; ++nFrame) {
        MoveZombies();
        ChooseSpeaker();
        PlaceBalloon();
        platform::headless::AdvanceClock(60);

        const int64_t nRegions = platform::LiveRegionCount();
        const int64_t nLeftOver = nRegions - RegionsOwnedByWindows();
        if (nRegions > report.nMostRegions)
            report.nMostRegions = nRegions;
        if (nLeftOver != 0) {
            if (report.nFirstFrameLeavingRegions < 0)
                report.nFirstFrameLeavingRegions = nFrame;
            ++report.nFramesLeavingRegions;
            if (nLeftOver > report.nMostLeftOver)
                report.nMostLeftOver = nLeftOver;
        }

        const bool bSpeaking = nSpeaker != -1;
        if (bSpeaking && !bWasSpeaking) {
            ++report.nBalloons;
            nSpeakingFrames = 0;
        }
        // Answered after 5 to 24 frames, well inside the 58-frame timeout.
        if (bSpeaking && ++nSpeakingFrames == 5 + report.nBalloons % 20)
            platform::headless::QueueKeyDown(AnswerBox().Text1, platform::vbKeyReturn);
        bWasSpeaking = bSpeaking;
        if (bAnswered && !bWasExploding)
            ++report.nBursts;
        bWasExploding = bAnswered;

        // Nobody retires: the horde stays at twenty.
        for (int32_t i = 1; i <= kHorde; ++i) Zombi[i].Lives = 2;

        report.nFrames = nFrame;
        if (nFrame % nSampleEvery == 0 || nFrame == nFrames)
            report.samples.push_back({nFrame, ResidentKb(), HeapBytes()});
    }
    report.bGameOver = bGameOver;
    UnloadAllForms();
    return report;
}

// Growth of a sampled quantity once warmed up: the highest sample of the later half
// of the samples taken from frame nWarmUpFrames on, less the highest of the earlier
// half. What a frame holds depends on the moment (a burst playing or not, a balloon
// shown or not), so single samples wander; a leak lifts the later maximum.
inline int64_t Growth(const tReport& report, int64_t nWarmUpFrames, int64_t tSample::*field) {
    std::vector<int64_t> values;
    for (const tSample& s : report.samples)
        if (s.nFrame >= nWarmUpFrames)
            values.push_back(s.*field);
    if (values.size() < 2)
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    return *std::max_element(middle, values.end()) - *std::max_element(values.begin(), middle);
}

}  // namespace endurance
