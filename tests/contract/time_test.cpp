// Timers fire only where the program yields; the clock's differences hold across
// its wrap.
#include <stdexcept>
#include <string>

#include "contract_fixture.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/timer.h"

namespace {

class TimerTest : public ContractTest {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        timer.OnTimer = [this] {
            ++nFired;
            bAllInYield = bAllInYield && bInYield;
        };
    }
    platform::Form form;
    platform::Timer timer{form};
    int nFired = 0;
    bool bAllInYield = true;
};

TEST_F(TimerTest, FiresOnlyInsideTheYieldNeverDuringSleep) {
    timer.SetInterval(40);
    timer.SetEnabled(true);
    platform::Sleep(200);
    EXPECT_EQ(nFired, 0) << "the timer fired while the program slept";
    EXPECT_TRUE(WaitFor([&] { return nFired >= 2; })) << "it fires every interval while enabled";
    EXPECT_TRUE(bAllInYield);
    timer.SetEnabled(false);
    const int nBefore = nFired;
    platform::Sleep(100);
    WaitFor([&] { return nFired > nBefore; }, 200);
    EXPECT_EQ(nFired, nBefore) << "a disabled timer fired";
}

TEST_F(TimerTest, ANewIntervalCountsFromTheNextEnabling) {
    timer.SetInterval(40);
    timer.SetEnabled(true);
    timer.SetInterval(60000);  // the countdown already running keeps its 40 ms
    EXPECT_TRUE(WaitFor([&] { return nFired == 1; }, 5000));
    EXPECT_EQ(timer.Interval(), 60000);

    timer.SetEnabled(false);
    timer.SetEnabled(true);  // now the minute counts
    const int nBefore = nFired;
    platform::Sleep(100);
    WaitFor([&] { return nFired > nBefore; }, 300);
    EXPECT_EQ(nFired, nBefore);
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(ContractTest, ClockDifferencesHoldAcrossTheWrap) {
    const bool bSet =
        probe.SetClock(0xFFFFFFFFu - 9);  // 10 ms before the wrap, where it can be set
    const uint32_t nStart = platform::timeGetTime();
    for (uint32_t nSlept = 25; nSlept <= 75; nSlept += 25) {
        platform::Sleep(25);
        const uint32_t nNow = platform::timeGetTime();
        const uint32_t nElapsed = nNow - nStart;  // modulo 2^32
        EXPECT_GE(nElapsed, nSlept);
        EXPECT_LT(nElapsed, nSlept + probe.SleepSlackMs());
        if (bSet) {
            EXPECT_LT(nNow, nStart) << "the count wrapped";
        }
    }
}

}  // namespace

namespace {

// A handler's failure is the failure of the yield that ran it, as if the handler
// had been called there; the next yield goes on as usual.
TEST_F(TimerTest, AHandlersFailureComesOutOfTheYieldThatRanIt) {
    timer.OnTimer = [this] {
        ++nFired;
        timer.SetEnabled(false);
        throw std::runtime_error("a broken handler");
    };
    timer.SetInterval(20);
    timer.SetEnabled(true);
    std::string sCaught;
    try {
        WaitFor([] { return false; }, 3000);
    } catch (const std::runtime_error& failure) {
        sCaught = failure.what();
    }
    EXPECT_EQ(sCaught, "a broken handler");
    EXPECT_EQ(nFired, 1);
    EXPECT_NO_THROW(platform::DoEvents());
}

}  // namespace
