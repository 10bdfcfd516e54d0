#include "core/frame_pace.h"

#include "platform/clock.h"

void SleepRestOfFrame(uint32_t t1) {
    const uint32_t t2 = platform::timeGetTime();
    const uint32_t nElapsed = t2 - t1;  // modulo 2^32: the counter's wrap does no harm
    if (nElapsed < kFrameMilliseconds) {
        platform::Sleep(kFrameMilliseconds - nElapsed);
    }
}
