#include "support/RunLoopTest.h"

#include <Foundation/NSRunLoop.h>
#include <Foundation/NSThread.h>
#include <Foundation/RunLoopClock.h>

void RunLoopTest::SetUp()
{
    ASSERT_TRUE(NSThread::isMainThread()) << "run-loop tests run on the main thread";
    clock_ = std::make_shared<ManualClock>();
    previousClock_ = NSRunLoop::mainRunLoop().setClock(clock_);
}

void RunLoopTest::TearDown()
{
    // Work left behind by this test must not leak into the next one.
    NSRunLoop::mainRunLoop().runOnce();
    NSRunLoop::mainRunLoop().setClock(previousClock_);
}

void RunLoopTest::advance(NSTimeInterval seconds)
{
    NSRunLoop::mainRunLoop().advanceBy(seconds);
}

void RunLoopTest::runOnce()
{
    NSRunLoop::mainRunLoop().runOnce();
}

bool RunLoopTest::runUntil(const std::function<bool()>& condition, NSTimeInterval timeoutSeconds)
{
    return NSRunLoop::mainRunLoop().runUntil(condition, timeoutSeconds);
}

NSTimeInterval RunLoopTest::now() const
{
    return clock_->now();
}
