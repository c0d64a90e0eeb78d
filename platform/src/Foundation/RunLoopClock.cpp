/*
 * Gives time in seconds, from the steady clock or from a mutex-guarded value.
 */
#include "Foundation/RunLoopClock.h"

NSTimeInterval RealClock::now() const
{
    return std::chrono::duration<NSTimeInterval>(std::chrono::steady_clock::now() - epoch_).count();
}

NSTimeInterval ManualClock::now() const
{
    std::scoped_lock lock(mutex_);
    return now_;
}

// An earlier t is ignored, so time does not run backwards.
void ManualClock::advanceTo(NSTimeInterval t)
{
    std::scoped_lock lock(mutex_);
    if (t > now_)
        now_ = t;
}
