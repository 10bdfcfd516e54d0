// A timer control on a form.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Form;

class Timer {
  public:
    explicit Timer(Form& parent);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // A new interval applies from the next time the timer is enabled; a countdown
    // already running finishes with the interval it started with.
    void SetInterval(int32_t nMilliseconds);
    int32_t Interval() const;
    // Enabling starts the countdown from zero; disabling stops it.
    void SetEnabled(bool bEnabled);
    bool Enabled() const;

    // Fires once per interval while enabled, only inside a yield (or a popup menu
    // or message box), never during Sleep.
    std::function<void()> OnTimer;

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    // What every backend keeps alike, written once (shared/timer.cpp); the
    // backend only runs the countdown.
    int32_t nInterval_ = 0;
    bool bEnabled_ = false;

    // --- each backend's hook ---
    // Stops the countdown running, if any, and starts one of nMilliseconds from
    // now, unless that is 0.
    void RestartCountdown(int32_t nMilliseconds);

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
