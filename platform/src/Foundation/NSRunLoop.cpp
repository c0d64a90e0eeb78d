#include "Foundation/NSRunLoop.h"

#include "Foundation/NSThread.h"
#include "Foundation/NSTimer.h"
#include "Foundation/NoDestructor.h"
#include "Foundation/RunLoopClock.h"
#include "Foundation/SpinWait.h"

#include <algorithm>
#include <cassert>
#include <chrono>

// How long runUntil() sleeps at most between two looks at its condition: the condition may
// be made true by another thread without posting anything to the loop.
constexpr NSTimeInterval conditionPollInterval = 0.002;
// The longest single sleep of the loop. Timers far in the future (or on a manual clock) wake
// it this often for nothing; sleeping longer in one go would overflow the clocks' counters.
constexpr NSTimeInterval longestWait = 60.0;
// How long the loop looks for new work before it sleeps, after a pass: a block posted by a
// thread that waits for it (dispatch_sync) or a reply to what the pass sent often follows at once.
constexpr std::chrono::microseconds spinBeforeSleep {50};

struct NSRunLoop::EndOfPassObserver {
    std::function<void()> callback;
};

// Runs one unit of queued work. An exception escaping a block or a timer is a bug: noexcept
// makes it end the program where the sanitizers and tests see it.
static void invoke(const std::function<void()>& block) noexcept
{
    block();
}

NSRunLoop::NSRunLoop()
    : clock_(std::make_shared<RealClock>())
{
}

NSRunLoop& NSRunLoop::mainRunLoop()
{
    static NoDestructor<NSRunLoop> loop;
    return *loop;
}

NSRunLoop& NSRunLoop::currentRunLoop()
{
    assert(NSThread::isMainThread() && "only the main thread has a run loop");
    return mainRunLoop();
}

std::shared_ptr<RunLoopClock> NSRunLoop::setClock(std::shared_ptr<RunLoopClock> clock)
{
    if (!clock)
        clock = std::make_shared<RealClock>();
    std::scoped_lock lock(clockMutex_);
    clock_.swap(clock);
    return clock;
}

NSTimeInterval NSRunLoop::now() const
{
    std::scoped_lock lock(clockMutex_);
    return clock_->now();
}

void NSRunLoop::addTimer(const std::shared_ptr<NSTimer>& timer)
{
    assertMainThread();
    if (!timer || !timer->isValid() || timer->fireDate_)
        return;
    timer->fireDate_ = now() + timer->timeInterval();
    timer->scheduleOrder_ = nextScheduleOrder_++;
    timers_.push_back(timer);
}

void NSRunLoop::performBlock(std::function<void()> block)
{
    {
        std::scoped_lock lock(blocksMutex_);
        blocks_.push_back(std::move(block));
        workPosted_.store(true, std::memory_order_release);
    }
    wakeUp_.notify_all();
}

std::shared_ptr<void> NSRunLoop::addEndOfPassObserver(std::function<void()> observer)
{
    assertMainThread();
    auto entry = std::make_shared<EndOfPassObserver>(EndOfPassObserver {std::move(observer)});
    observers_.push_back(entry);
    return entry;
}

bool NSRunLoop::hasPendingBlocks() const
{
    std::scoped_lock lock(blocksMutex_);
    return !blocks_.empty();
}

void NSRunLoop::runOnce()
{
    assertMainThread();
    fireDueTimers();
    runQueuedBlocks();
    runEndOfPassObservers();
}

void NSRunLoop::fireDueTimers()
{
    std::erase_if(timers_, [](const auto& timer) { return !timer->isValid(); });
    const NSTimeInterval time = now();
    // Only the timers due when the pass began: one added now fires on a later pass.
    std::vector<std::shared_ptr<NSTimer>> due;
    for (const auto& timer : timers_) {
        if (*timer->fireDate_ <= time)
            due.push_back(timer);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        if (*a->fireDate_ != *b->fireDate_)
            return *a->fireDate_ < *b->fireDate_;
        return a->scheduleOrder_ < b->scheduleOrder_;
    });
    for (const auto& timer : due) {
        if (!timer->isValid())
            continue; // invalidated by a timer that fired before it
        if (timer->repeats()) {
            // Missed firings are skipped, as on the platform.
            NSTimeInterval next = *timer->fireDate_ + timer->timeInterval();
            if (next <= time)
                next = time + timer->timeInterval();
            timer->fireDate_ = next;
        }
        invoke([&timer] { timer->fire(); });
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->isValid(); });
}

void NSRunLoop::runQueuedBlocks()
{
    std::deque<std::function<void()>> blocks;
    {
        std::scoped_lock lock(blocksMutex_);
        blocks.swap(blocks_);
        workPosted_.store(stopRequested_, std::memory_order_relaxed);
    }
    for (const auto& block : blocks)
        invoke(block);
}

void NSRunLoop::runEndOfPassObservers()
{
    std::erase_if(observers_, [](const auto& observer) { return observer.expired(); });
    // A snapshot: an observer may add or drop observers.
    const auto observers = observers_;
    for (const auto& weakObserver : observers) {
        if (auto observer = weakObserver.lock())
            invoke(observer->callback);
    }
}

std::shared_ptr<NSTimer> NSRunLoop::earliestTimer() const
{
    std::shared_ptr<NSTimer> earliest;
    for (const auto& timer : timers_) {
        if (!timer->isValid())
            continue;
        if (!earliest || *timer->fireDate_ < *earliest->fireDate_)
            earliest = timer;
    }
    return earliest;
}

void NSRunLoop::waitForWork(NSTimeInterval maximumSeconds)
{
    // Also false for not-a-number.
    if (!(maximumSeconds > 0))
        return;
    const NSTimeInterval seconds = std::min(maximumSeconds, longestWait);
    const auto spin = std::min<std::chrono::nanoseconds>(spinBeforeSleep,
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<NSTimeInterval>(seconds)));
    if (spinUntil([this] { return workPosted_.load(std::memory_order_acquire); }, spin))
        return;
    std::unique_lock lock(blocksMutex_);
    wakeUp_.wait_for(lock, std::chrono::duration<NSTimeInterval>(seconds),
        [this] { return !blocks_.empty() || stopRequested_; });
}

bool NSRunLoop::runUntil(const std::function<bool()>& condition, NSTimeInterval timeoutSeconds)
{
    assertMainThread();
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::duration<NSTimeInterval>(timeoutSeconds);
    for (;;) {
        if (condition())
            return true;
        runOnce();
        if (condition())
            return true;
        const NSTimeInterval left
            = std::chrono::duration<NSTimeInterval>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        NSTimeInterval wait = std::min(left, conditionPollInterval);
        if (auto timer = earliestTimer())
            wait = std::min(wait, *timer->fireDate_ - now());
        waitForWork(wait);
    }
}

void NSRunLoop::run()
{
    assertMainThread();
    for (;;) {
        {
            std::scoped_lock lock(blocksMutex_);
            if (stopRequested_) {
                stopRequested_ = false;
                workPosted_.store(!blocks_.empty(), std::memory_order_relaxed);
                return;
            }
        }
        runOnce();
        // On a manual clock no timer falls due by waiting: only new blocks, or the cap on
        // each wait, wake the loop.
        NSTimeInterval wait = longestWait;
        if (auto timer = earliestTimer())
            wait = *timer->fireDate_ - now();
        waitForWork(wait);
    }
}

void NSRunLoop::stop()
{
    {
        std::scoped_lock lock(blocksMutex_);
        stopRequested_ = true;
        workPosted_.store(true, std::memory_order_release);
    }
    wakeUp_.notify_all();
}

void NSRunLoop::advanceBy(NSTimeInterval seconds)
{
    assertMainThread();
    std::shared_ptr<ManualClock> manual;
    {
        std::scoped_lock lock(clockMutex_);
        manual = std::dynamic_pointer_cast<ManualClock>(clock_);
    }
    assert(manual && "advanceBy() needs a ManualClock");
    if (!manual)
        return;
    const NSTimeInterval target = manual->now() + std::max(seconds, 0.0);
    runOnce();
    for (;;) {
        auto timer = earliestTimer();
        if (!timer || *timer->fireDate_ > target)
            break;
        manual->advanceTo(*timer->fireDate_);
        runOnce();
    }
    manual->advanceTo(target);
    runOnce();
}
