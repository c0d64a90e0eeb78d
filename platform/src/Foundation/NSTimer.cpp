#include "Foundation/NSTimer.h"

#include "Foundation/NSRunLoop.h"
#include "Foundation/NSThread.h"

#include <algorithm>

// A repeating timer never fires more often than this, so a zero interval cannot starve the loop.
constexpr NSTimeInterval minimumRepeatInterval = 0.0001;
// About 31 years: a timer this far out never fires in the life of a program, and fire dates
// summed from it stay finite and exact to well under a millisecond.
constexpr NSTimeInterval maximumInterval = 1e9;

// Not-a-number and negative intervals count as zero; infinite and huge ones as the longest.
static NSTimeInterval finiteInterval(NSTimeInterval interval, bool repeats)
{
    const NSTimeInterval shortest = repeats ? minimumRepeatInterval : 0.0;
    if (!(interval > shortest))
        return shortest;
    return std::min(interval, maximumInterval);
}

NSTimer::NSTimer(NSTimeInterval interval, bool repeats, Block block)
    : interval_(finiteInterval(interval, repeats))
    , repeats_(repeats)
    , block_(std::move(block))
{
}

std::shared_ptr<NSTimer> NSTimer::scheduledTimer(NSTimeInterval interval, bool repeats, Block block)
{
    auto timer = NSTimer::timer(interval, repeats, std::move(block));
    NSRunLoop::currentRunLoop().addTimer(timer);
    return timer;
}

std::shared_ptr<NSTimer> NSTimer::timer(NSTimeInterval interval, bool repeats, Block block)
{
    return std::make_shared<NSTimer>(interval, repeats, std::move(block));
}

void NSTimer::fire()
{
    assertMainThread();
    Block block;
    {
        std::scoped_lock lock(mutex_);
        if (!valid_)
            return;
        // A copy, so that the block may invalidate its own timer while it runs.
        block = block_;
    }
    // Keeps the timer alive while its block runs, whoever else lets go of it.
    const auto self = std::static_pointer_cast<NSTimer>(shared_from_this());
    if (block)
        block(*this);
    if (!repeats_)
        invalidate();
}

void NSTimer::invalidate()
{
    Block released;
    {
        std::scoped_lock lock(mutex_);
        valid_ = false;
        released.swap(block_);
    }
    // The block is destroyed here, outside the lock: its captures may do anything.
}

bool NSTimer::isValid() const
{
    std::scoped_lock lock(mutex_);
    return valid_;
}
