#pragma once

#include "Foundation/NSTimeInterval.h"

#include <chrono>
#include <mutex>

/// The time base of the main run loop: timers, animation completions and media playback
/// all read it. Real monotonic time by default; tests install a ManualClock. Any thread.
class RunLoopClock {
public:
    virtual ~RunLoopClock() = default;
    /// Seconds since the clock's own epoch; never decreases.
    virtual NSTimeInterval now() const = 0;
};

/// Monotonic wall time, counted from the clock's creation.
class RealClock final : public RunLoopClock {
public:
    NSTimeInterval now() const override;

private:
    std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
};

/// Time that moves only when told to; NSRunLoop::advanceBy() moves it timer by timer.
class ManualClock final : public RunLoopClock {
public:
    explicit ManualClock(NSTimeInterval start = 0)
        : now_(start)
    {
    }
    NSTimeInterval now() const override;
    /// Moves the time forward to t; an earlier t is ignored.
    void advanceTo(NSTimeInterval t);

private:
    mutable std::mutex mutex_; // guards now_
    NSTimeInterval now_;
};
