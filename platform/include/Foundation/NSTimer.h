#pragma once

#include "Foundation/NSTimeInterval.h"
#include "ObjC/NSObject.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class NSRunLoop;

/// A timer of the main run loop. Its block runs on the main thread. A scheduled timer is
/// held by the run loop until it is invalidated (a one-shot timer invalidates itself when
/// it fires); invalidation releases the block. invalidate() may be called on any thread;
/// everything else is main thread only. An interval that is not a number or negative counts
/// as zero; one longer than about 31 years (infinity too) as 31 years.
class NSTimer final : public NSObject {
public:
    using Block = std::function<void(NSTimer&)>;

    /// A timer added to the main run loop at once, first firing after interval seconds.
    static std::shared_ptr<NSTimer> scheduledTimer(NSTimeInterval interval, bool repeats, Block block);
    /// A timer that waits: it fires only once added with NSRunLoop::addTimer(), its interval
    /// counting from then, or when fire() is called.
    static std::shared_ptr<NSTimer> timer(NSTimeInterval interval, bool repeats, Block block);

    NSTimer(NSTimeInterval interval, bool repeats, Block block);

    /// Runs the block now; a one-shot timer is then invalidated, whether or not it was ever
    /// added to a run loop. Does nothing on an invalid timer.
    void fire();
    /// Stops the timer for good and releases its block. Repeated calls do nothing. Any thread.
    void invalidate();
    bool isValid() const;

    NSTimeInterval timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }

private:
    friend class NSRunLoop;
    // Run-loop bookkeeping (main thread).
    std::optional<NSTimeInterval> fireDate_;
    std::uint64_t scheduleOrder_ = 0;

    const NSTimeInterval interval_;
    const bool repeats_;
    // Guards valid_ and block_, which invalidate() may touch from any thread.
    mutable std::mutex mutex_;
    bool valid_ = true;
    Block block_;
};
