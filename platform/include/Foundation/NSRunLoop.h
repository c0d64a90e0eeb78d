#pragma once

#include "Foundation/NSTimeInterval.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class NSTimer;
class RunLoopClock;

/// The main run loop. One pass fires the timers that are due, then runs the blocks that
/// were queued on the main queue before the pass began, then the end-of-pass observers
/// (layout passes). Work queued during a pass runs on a later pass. There is only this one
/// loop; the host runs it with run(), tests pump it with runOnce(), runUntil() and, on a
/// manual clock, advanceBy(). Main thread only, except where a member says otherwise.
class NSRunLoop {
public:
    /// The process's main run loop.
    static NSRunLoop& mainRunLoop();
    /// The loop of the calling thread; only the main thread has one.
    static NSRunLoop& currentRunLoop();

    /// Replaces the time base; null restores real time. Returns the previous clock.
    std::shared_ptr<RunLoopClock> setClock(std::shared_ptr<RunLoopClock> clock);
    /// The current time of the loop's clock. Any thread.
    NSTimeInterval now() const;

    /// Starts a timer made with NSTimer::timer(); its first firing is interval seconds from
    /// now. An invalid or already added timer is left alone.
    void addTimer(const std::shared_ptr<NSTimer>& timer);

    /// Queues a block for a later pass, in FIFO order. Any thread.
    void performBlock(std::function<void()> block);

    /// Registers a callback run at the end of every pass, until the returned handle is gone.
    [[nodiscard]] std::shared_ptr<void> addEndOfPassObserver(std::function<void()> observer);

    /// One pass; never waits.
    void runOnce();
    /// Runs passes, waiting for work in between, until condition() is true (true) or
    /// timeoutSeconds of real time have passed (false).
    bool runUntil(const std::function<bool()>& condition, NSTimeInterval timeoutSeconds);
    /// Runs passes until stop() is called, sleeping while there is nothing to do.
    void run();
    /// Makes run() return after its current pass. Any thread.
    void stop();
    /// Manual clock only: moves time forward by seconds, stopping at each timer that falls
    /// due on the way and running a pass there, so timers fire in time order.
    void advanceBy(NSTimeInterval seconds);

    /// True when no block is queued. Any thread.
    bool hasPendingBlocks() const;

private:
    struct EndOfPassObserver;
    NSRunLoop();
    void fireDueTimers();
    void runQueuedBlocks();
    void runEndOfPassObservers();
    std::shared_ptr<NSTimer> earliestTimer() const;
    // Waits until a block is queued, stop() is called or the real-time span (at most a
    // minute) has passed.
    void waitForWork(NSTimeInterval maximumSeconds);

    // Guards clock_.
    mutable std::mutex clockMutex_;
    std::shared_ptr<RunLoopClock> clock_;

    // Guards blocks_ and stopRequested_; wakeUp_ signals a change of either.
    mutable std::mutex blocksMutex_;
    std::condition_variable wakeUp_;
    std::deque<std::function<void()>> blocks_;
    bool stopRequested_ = false;
    // Set under blocksMutex_ with each change above; read without it by a loop that looks for
    // work before it sleeps.
    std::atomic<bool> workPosted_ {false};

    // Main thread only.
    std::vector<std::shared_ptr<NSTimer>> timers_;
    std::uint64_t nextScheduleOrder_ = 0;
    std::vector<std::weak_ptr<EndOfPassObserver>> observers_;

    template <typename>
    friend class NoDestructor;
};
