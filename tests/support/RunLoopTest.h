#pragma once

#include <Foundation/NSTimeInterval.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class ManualClock;
class RunLoopClock;

/// Fixture for tests on the main run loop: the test thread is main, time is a manual clock
/// that moves only with advance(), and the loop runs only when the test pumps it.
class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Moves time forward, firing due timers in time order with a pass at each.
    void advance(NSTimeInterval seconds);
    /// One pass of the loop.
    void runOnce();
    /// Pumps the loop until condition holds; false after timeoutSeconds of real time.
    bool runUntil(const std::function<bool()>& condition, NSTimeInterval timeoutSeconds = 10.0);
    /// The manual clock's time.
    NSTimeInterval now() const;

private:
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<RunLoopClock> previousClock_;
};
