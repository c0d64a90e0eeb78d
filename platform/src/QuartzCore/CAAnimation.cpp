/*
 * Stores the timing settings of an animation and nothing more: each setter asserts the main
 * thread, then replaces the value without checking its range or starting anything.
 */
#include "QuartzCore/CAAnimation.h"

#include "Foundation/NSThread.h"

void CAAnimation::setDuration(NSTimeInterval duration)
{
    assertMainThread();
    duration_ = duration;
}

void CAAnimation::setAutoreverses(bool autoreverses)
{
    assertMainThread();
    autoreverses_ = autoreverses;
}

void CAAnimation::setRepeatCount(float repeatCount)
{
    assertMainThread();
    repeatCount_ = repeatCount;
}

void CAAnimation::setTimingFunctionName(std::optional<std::string> name)
{
    assertMainThread();
    timingFunctionName_ = std::move(name);
}
