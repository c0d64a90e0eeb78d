#include "support/RunLoopTest.h"

#include <Foundation/NSRunLoop.h>
#include <Foundation/NSTimer.h>

#include <cmath>
#include <limits>
#include <vector>

class NSTimerTest : public RunLoopTest { };

TEST_F(NSTimerTest, OneShotFiresOnceWhenItsIntervalHasPassed)
{
    int fired = 0;
    auto timer = NSTimer::scheduledTimer(2.0, /*repeats=*/false, [&](NSTimer&) { ++fired; });
    advance(1.9);
    EXPECT_EQ(fired, 0);
    advance(0.1);
    EXPECT_EQ(fired, 1);
    advance(60);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->isValid());
}

TEST_F(NSTimerTest, RepeatingTimerFiresAtEveryIntervalUntilInvalidated)
{
    std::vector<NSTimeInterval> firedAt;
    auto timer = NSTimer::scheduledTimer(0.5, /*repeats=*/true, [&](NSTimer&) { firedAt.push_back(now()); });
    advance(1.6);
    EXPECT_EQ(firedAt, (std::vector<NSTimeInterval> {0.5, 1.0, 1.5}));
    timer->invalidate();
    advance(5);
    EXPECT_EQ(firedAt.size(), 3u);
}

TEST_F(NSTimerTest, TimersFireInTimeOrderWithinOneAdvance)
{
    std::vector<int> order;
    auto late = NSTimer::scheduledTimer(3.0, /*repeats=*/false, [&](NSTimer&) { order.push_back(3); });
    auto early = NSTimer::scheduledTimer(1.0, /*repeats=*/false, [&](NSTimer&) { order.push_back(1); });
    auto middle = NSTimer::scheduledTimer(2.0, /*repeats=*/false, [&](NSTimer&) {
        order.push_back(2);
        // Made by a firing timer: counts from the time of that firing.
        NSTimer::scheduledTimer(0.5, /*repeats=*/false, [&](NSTimer&) { order.push_back(25); });
    });
    advance(10);
    EXPECT_EQ(order, (std::vector<int> {1, 2, 25, 3}));
}

TEST_F(NSTimerTest, UnscheduledTimerCountsItsIntervalFromWhenItIsAdded)
{
    int fired = 0;
    auto timer = NSTimer::timer(4.0, /*repeats=*/false, [&](NSTimer&) { ++fired; });
    advance(10);
    EXPECT_EQ(fired, 0);
    NSRunLoop::currentRunLoop().addTimer(timer);
    advance(3.9);
    EXPECT_EQ(fired, 0);
    advance(0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(NSTimerTest, FireRunsOnceAndInvalidatesAlsoATimerNeverAdded)
{
    int fired = 0;
    auto timer = NSTimer::timer(4.0, /*repeats=*/false, [&](NSTimer&) { ++fired; });
    timer->fire();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->isValid());
    // Starting, firing or invalidating after that does nothing.
    NSRunLoop::currentRunLoop().addTimer(timer);
    timer->fire();
    timer->invalidate();
    advance(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(NSTimerTest, InvalidationReleasesTheBlockAndItsCaptures)
{
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto timer = NSTimer::scheduledTimer(1.0, /*repeats=*/true, [captured](NSTimer&) { ++*captured; });
    captured.reset();
    EXPECT_FALSE(watch.expired());
    timer->invalidate();
    EXPECT_TRUE(watch.expired());
}

TEST_F(NSTimerTest, BlockMayInvalidateItsOwnTimer)
{
    int fired = 0;
    auto timer = NSTimer::scheduledTimer(1.0, /*repeats=*/true, [&](NSTimer& self) {
        ++fired;
        self.invalidate();
    });
    advance(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(NSTimerTest, ZeroIntervalOneShotFiresOnTheNextPass)
{
    int fired = 0;
    auto timer = NSTimer::scheduledTimer(0, /*repeats=*/false, [&](NSTimer&) { ++fired; });
    EXPECT_EQ(fired, 0);
    runOnce();
    EXPECT_EQ(fired, 1);
}

TEST_F(NSTimerTest, ScheduledTimerKeepsRunningWhenTheCallerLetsGo)
{
    int fired = 0;
    NSTimer::scheduledTimer(1.0, /*repeats=*/false, [&](NSTimer&) { ++fired; });
    advance(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(NSTimerTest, IntervalsOutOfRangeBecomeFiniteOnes)
{
    struct Case {
        const char* name;
        NSTimeInterval interval;
        bool firesOnTheNextPass;
    };
    const Case cases[] = {
        {"negative", -5.0, true},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), true},
        {"huge", 1e13, false},
        {"infinite", std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        auto timer = NSTimer::scheduledTimer(c.interval, /*repeats=*/true, [&](NSTimer&) { ++fired; });
        EXPECT_TRUE(std::isfinite(timer->timeInterval()));
        EXPECT_GE(timer->timeInterval(), 0.0);
        runOnce();
        advance(0.001);
        EXPECT_EQ(fired > 0, c.firesOnTheNextPass);
        timer->invalidate();
    }
}
