/*
 * Covers how a reachability monitor is obtained and how its reports travel, using a scriptable
 * monitor in place of the network. Reports posted by the script are queued for the main thread and
 * reach the handlers when the run loop makes a pass; the handlers record them in the fixture. The
 * tests stop, fail or destroy the monitor between posting and that pass, and check that nothing
 * arrives.
 */
#include "support/RunLoopTest.h"
#include "support/ScopedReachabilityFactory.h"
#include "support/ScriptableReachabilityMonitor.h"

#include <Foundation/NSThread.h>
#include <Net/ReachabilityMonitor.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

class ReachabilityMonitorTest : public RunLoopTest {
protected:
    // Records each report as "reachable" or "unreachable", checking it arrives on main.
    void listen(ReachabilityMonitor& monitor)
    {
        monitor.setWhenReachable([this] { record("reachable"); });
        monitor.setWhenUnreachable([this] { record("unreachable"); });
    }

    void record(std::string report)
    {
        // Both handlers end up here, so the thread is checked for every report. It also lets
        // reports_ do without a lock.
        EXPECT_TRUE(NSThread::isMainThread());
        reports_.push_back(std::move(report));
    }

    std::vector<std::string> reports_;
};

TEST_F(ReachabilityMonitorTest, UsesTheFactoryATestInstallsUntilItIsRestored)
{
    auto scripted = std::make_shared<ScriptableReachabilityMonitor>();
    {
        // The replacement lasts as long as this object. Scopes nest: when the inner one ends, the
        // outer factory is back, and after the outer one the system's own monitor is made again.
        ScopedReachabilityFactory factory([scripted] { return scripted; });
        EXPECT_EQ(ReachabilityMonitor::forInternetConnection(), scripted);
        {
            ScopedReachabilityFactory failing([] { return std::shared_ptr<ReachabilityMonitor>(); });
            EXPECT_EQ(ReachabilityMonitor::forInternetConnection(), nullptr);
        }
        EXPECT_EQ(ReachabilityMonitor::forInternetConnection(), scripted);
    }
    const auto system = ReachabilityMonitor::forInternetConnection();
    ASSERT_NE(system, nullptr);
    // The cast gives null for any other type, which shows that the scripted factory is no longer
    // in use.
    EXPECT_EQ(std::dynamic_pointer_cast<ScriptableReachabilityMonitor>(system), nullptr);
}

TEST_F(ReachabilityMonitorTest, DeliversReportsOnTheMainQueueInOrder)
{
    auto monitor = std::make_shared<ScriptableReachabilityMonitor>();
    listen(*monitor);
    // startNotifier() returns an error code, so false means that it started.
    ASSERT_FALSE(monitor->startNotifier());
    // Joined before any pass is made, so all three reports are queued while the list must still be
    // empty.
    std::thread([monitor] {
        monitor->postUnreachable();
        monitor->postReachable();
        monitor->postReachable();
    }).join();
    EXPECT_TRUE(reports_.empty());
    runOnce();
    // The two equal reports in a row both arrive; they are not merged into one.
    EXPECT_EQ(reports_, (std::vector<std::string> {"unreachable", "reachable", "reachable"}));
}

TEST_F(ReachabilityMonitorTest, DeliversNothingAfterStopNotifierNorWhileStopped)
{
    auto monitor = std::make_shared<ScriptableReachabilityMonitor>();
    listen(*monitor);
    ASSERT_FALSE(monitor->startNotifier());
    monitor->postReachable(); // queued, then stopped before the loop runs
    monitor->stopNotifier();
    // Posted while stopped, so it must be dropped as well, not kept for a later start.
    monitor->postUnreachable();
    runOnce();
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ReachabilityMonitorTest, ScriptedStartCanFailAndThenReportsNothing)
{
    auto monitor = std::make_shared<ScriptableReachabilityMonitor>();
    listen(*monitor);
    monitor->failStartWith(std::make_error_code(std::errc::permission_denied));
    EXPECT_EQ(monitor->startNotifier(), std::make_error_code(std::errc::permission_denied));
    // True although the start failed: it tells that startNotifier() was called, not that the
    // monitor is running.
    EXPECT_TRUE(monitor->wasStarted());
    monitor->postReachable();
    runOnce();
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ReachabilityMonitorTest, DropsReportsForAMonitorThatIsGone)
{
    auto monitor = std::make_shared<ScriptableReachabilityMonitor>();
    listen(*monitor);
    ASSERT_FALSE(monitor->startNotifier());
    monitor->postReachable();
    // The report is still queued when the test gives up its pointer. The next pass must cope with
    // the missing monitor and call no handler.
    monitor.reset();
    runOnce();
    EXPECT_TRUE(reports_.empty());
}
