// Virtual time and the yield: when timers fire and when input arrives.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/headless_fixture.h"
#include "platform/text_box.h"
#include "platform/timer.h"

namespace platform {
namespace {

using namespace headless;

// Drives the virtual clock by hand and checks what a single DoEvents then delivers. A typical test
// sets an interval, enables the timer, moves the clock with Sleep or AdvanceClock, yields, and
// reads nFired or the due time from Inspect. Moving the clock runs no handler by itself; a timer
// that has come due or input that has been queued waits for the yield. The fixtures share the base
// reset and add the form, timer or text box their tests need.
class VirtualClock : public HeadlessTest {};
class Timers : public HeadlessTest {
  protected:
    Form form;
    // Built on form, so it must be declared after it: members are constructed in order and
    // destroyed in reverse.
    Timer timer{form};
    int nFired = 0;
    void SetUp() override {
        HeadlessTest::SetUp();
        timer.OnTimer = [this] { ++nFired; };
    }
};
class Input : public HeadlessTest {
  protected:
    Form form;
    TextBox box{form};
};

TEST_F(VirtualClock, SleepMovesTheClockAndLogsEachPause) {
    Sleep(60);
    Sleep(0);
    AdvanceClock(5);
    Sleep(3000);
    // 60 + 0 + 5 + 3000. AdvanceClock's 5 counts here but is missing from the log below, while
    // Sleep(0) is logged.
    EXPECT_EQ(timeGetTime(), 3065u);
    EXPECT_EQ(SleepLog(), (std::vector<uint32_t>{60, 0, 3000}));
}

TEST_F(VirtualClock, DifferencesAreRightAcrossTheWrap) {
    SetClock(0xFFFFFFF0u);
    const uint32_t nStart = timeGetTime();
    Sleep(40);
    // The start lies 16 before the wrap, so 40 ms later the clock reads 24. Unsigned subtraction
    // wraps as well and still gives 40.
    EXPECT_EQ(timeGetTime(), 24u);
    EXPECT_EQ(timeGetTime() - nStart, 40u);
}

TEST_F(Timers, FireOnlyInsideDoEventsNeverDuringSleep) {
    timer.SetInterval(100);
    timer.SetEnabled(true);
    Sleep(100);
    Sleep(150);
    EXPECT_EQ(nFired, 0);

    // Two intervals behind: one firing per yield, each next one a whole interval
    // after the previous due time.
    DoEvents();
    // The clock stands at 250 and the first due time was 100. The yields fire for 100, then for
    // 200, and the third finds 300 still ahead.
    EXPECT_EQ(nFired, 1);
    EXPECT_EQ(Inspect(timer).nDueAt, 200u);
    DoEvents();
    EXPECT_EQ(nFired, 2);
    DoEvents();
    EXPECT_EQ(nFired, 2);
    EXPECT_EQ(Inspect(timer).nDueAt, 300u);
}

TEST_F(Timers, DueExactlyAtTheIntervalAndNotBefore) {
    timer.SetInterval(100);
    // Moves the clock off zero, so that the due time must count from the enable: 7 + 100 = 107,
    // not yet reached at 106.
    AdvanceClock(7);
    timer.SetEnabled(true);
    AdvanceClock(99);
    DoEvents();
    EXPECT_EQ(nFired, 0);
    AdvanceClock(1);
    DoEvents();
    EXPECT_EQ(nFired, 1);
}

TEST_F(Timers, CountAcrossTheClockWrap) {
    // Due just past the wrap, looked at before it: not yet.
    SetClock(0xFFFFFFC0u);
    timer.SetInterval(100);
    timer.SetEnabled(true);
    EXPECT_EQ(Inspect(timer).nDueAt, 36u);
    // The clock starts 64 before the wrap. The first step ends still before it, where a plain
    // comparison with 36 would fire early; the second reads 35, one short.
    for (uint32_t nStep : {50u, 49u}) {
        AdvanceClock(nStep);
        DoEvents();
    }
    EXPECT_EQ(nFired, 0);
    AdvanceClock(1);
    DoEvents();
    EXPECT_EQ(nFired, 1);

    // Due just before the wrap, looked at after it: overdue.
    nFired = 0;
    SetClock(0xFFFFFFF0u);
    timer.SetInterval(10);
    timer.SetEnabled(true);
    // Due at 0xFFFFFFFA while the clock now reads 14, so a plain unsigned comparison would call it
    // not yet due.
    AdvanceClock(30);
    DoEvents();
    EXPECT_EQ(nFired, 1);
}

TEST_F(Timers, ANewIntervalWaitsForTheNextEnable) {
    timer.SetInterval(100);
    timer.SetEnabled(true);
    timer.SetInterval(500);
    AdvanceClock(100);
    DoEvents();
    EXPECT_EQ(nFired, 1);

    timer.SetEnabled(false);
    timer.SetEnabled(true);  // counts from zero, with the new interval
    // Enabled at 100 with the interval 500.
    EXPECT_EQ(Inspect(timer).nDueAt, 600u);
}

TEST_F(Timers, ADisabledOrZeroIntervalTimerNeverFires) {
    timer.SetInterval(100);
    timer.SetEnabled(true);
    timer.SetEnabled(false);
    AdvanceClock(1000);
    DoEvents();
    for (const int32_t nInterval : {0, -5}) {
        timer.SetInterval(nInterval);
        timer.SetEnabled(true);
        AdvanceClock(1000);
        DoEvents();
    }
    EXPECT_EQ(nFired, 0);
}

TEST_F(Timers, AHandlerThatDisablesItsTimerFiresOnce) {
    timer.SetInterval(50);
    // Replaces the handler from SetUp, so it has to count for itself.
    timer.OnTimer = [this] {
        ++nFired;
        timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    for (int i = 0; i < 5; ++i) {
        AdvanceClock(50);
        DoEvents();
    }
    EXPECT_EQ(nFired, 1);
}

TEST_F(HeadlessTest, DoEventsRunsTheHookThenInputThenTimers) {
    Form form;
    TextBox box(form);
    Timer timer(form);
    Timer late(form);  // enabled by the key-down of this very yield: not yet due
    std::vector<std::string> log;
    timer.SetInterval(10);
    timer.SetEnabled(true);
    late.SetInterval(10);
    timer.OnTimer = [&] { log.push_back("timer"); };
    late.OnTimer = [&] { log.push_back("late"); };
    box.OnKeyDown = [&](int32_t nKey, int32_t) {
        log.push_back("key " + std::to_string(nKey) + " " + box.Text());
        late.SetEnabled(true);
    };
    SetYieldHook([&] {
        log.push_back("hook");
        // The count already includes the yield in progress when the hook runs.
        if (YieldCount() == 1) {
            QueueTyping(box, "AB");
            QueueKeyDown(box, vbKeyReturn);
            AdvanceClock(10);
        }
    });
    DoEvents();
    // "AB" inside the key entry shows that the typing was applied before the key-down. The clock
    // reads 10 when late is enabled, so it is due at 20.
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "key 13 AB", "timer"}));
    EXPECT_EQ(YieldCount(), 1);
}

TEST_F(Input, ArrivesOnlyAtTheNextDoEventsInOrder) {
    std::vector<std::string> seen;
    box.OnKeyDown = [&](int32_t nKey, int32_t nShift) {
        seen.push_back(box.Text() + ":" + std::to_string(nKey) + "/" + std::to_string(nShift));
    };
    QueueTyping(box, "日本");
    QueueKeyDown(box, vbKeyReturn, vbShiftMask);
    QueueTyping(box, "語");
    Sleep(500);
    EXPECT_EQ(box.Text(), "");
    EXPECT_TRUE(seen.empty());

    DoEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"日本:13/1"}));  // Enter changes no text
    EXPECT_EQ(box.Text(), "日本語");
}

TEST_F(Input, QueuedByAHandlerWaitsForTheNextDoEvents) {
    int nClicks = 0;
    form.OnMouseDown = [&](int32_t nButton, int32_t, double nX, double nY) {
        EXPECT_EQ(nButton, vbRightButton);
        EXPECT_EQ(nX, 30);
        EXPECT_EQ(nY, 45);
        // Queues again on the first click only. If DoEvents drained input added while it runs, the
        // first yield would already count two.
        if (++nClicks == 1)
            QueueMouseDown(form, vbRightButton, 30, 45);
    };
    QueueMouseDown(form, vbRightButton, 30, 45);
    DoEvents();
    EXPECT_EQ(nClicks, 1);
    DoEvents();
    EXPECT_EQ(nClicks, 2);
}

}  // namespace
}  // namespace platform
