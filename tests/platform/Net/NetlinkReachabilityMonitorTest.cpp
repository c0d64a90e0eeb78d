/*
 * Changes links, addresses and routes in a private network namespace and checks which reports the
 * system's reachability monitor makes after each step. The monitor's handlers append to one list
 * in the fixture, and each step compares that whole list with the reports expected since the
 * start, so a missing, surplus or misplaced report is noticed. The checks return a ChildOutcome
 * from the child process, which the parent turns into a test result. The last test needs no
 * namespace and covers a start that fails for want of descriptors.
 */
#include "support/ChildProcessCheck.h"
#include "support/NamespaceNetwork.h"
#include "support/RunLoopTest.h"

#include <Net/ReachabilityMonitor.h>

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>

// The system's monitor, watched in a network namespace that the test alone changes. The
// checks run in a child process, so they tell their findings by their outcome.
class NetlinkReachabilityMonitorTest : public RunLoopTest {
protected:
    // Gives a monitor whose handlers are set but which is not started yet, or null when the
    // factory has none, so callers check the pointer first. The handlers capture the fixture and
    // write to reports_, so the monitor must not report after the fixture is gone.
    std::shared_ptr<ReachabilityMonitor> listeningMonitor()
    {
        auto monitor = ReachabilityMonitor::forInternetConnection();
        if (monitor) {
            monitor->setWhenReachable([this] { reports_.emplace_back("reachable"); });
            monitor->setWhenUnreachable([this] { reports_.emplace_back("unreachable"); });
        }
        return monitor;
    }

    // After step, waits until the reports so far are expected; a failure text when they
    // are not.
    std::optional<std::string> expectReports(
        const std::string& step, std::error_code stepError, const std::vector<std::string>& expected)
    {
        // The change itself was made while the arguments were evaluated; what arrives here is its
        // result. A step that failed would bring no report, so it is told apart from a silent
        // monitor without waiting.
        if (stepError)
            return step + " failed: " + stepError.message();
        // The result of the wait is ignored on purpose of the comparison below: after a timeout
        // the list is too short and differs, and a surplus report makes it differ as well.
        runUntil([&] { return reports_.size() >= expected.size(); });
        if (reports_ == expected)
            return std::nullopt;
        std::string text = "after " + step + " the reports were:";
        for (const auto& report : reports_)
            text += " " + report;
        return text;
    }

    // GTEST_SKIP() returns from this function alone, which keeps a skipped outcome from reaching
    // the check below. Tests therefore call this as their last step.
    static void report(const ChildOutcome& outcome)
    {
        if (outcome.kind == ChildOutcome::Kind::skipped)
            GTEST_SKIP() << outcome.message;
        EXPECT_EQ(outcome.kind, ChildOutcome::Kind::passed) << outcome.message;
    }

    // Every report since the monitor started, oldest first. It is not cleared between steps, so
    // the expected lists grow along with it.
    std::vector<std::string> reports_;
};

TEST_F(NetlinkReachabilityMonitorTest, ReportsEveryChangeOfAddressesAndDefaultRoutes)
{
    report(runInNetworkNamespace([&]() -> ChildOutcome {
        NamespaceNetwork network;
        const std::string link = "velm0";
        // A dummy link where the kernel has them, else a pair of veth links: both are up and
        // running once set up.
        const bool isDummy = !network.addLink(link, "dummy");
        // addLink() gives an error code that is true on failure, so isDummy is false when no dummy
        // link could be made. Only when the veth pair fails too is the test skipped.
        if (!isDummy) {
            if (auto error = network.addVethPair(link, "velm1"))
                return ChildOutcome::skipped("cannot create a dummy or veth link: " + error.message());
        }
        auto monitor = listeningMonitor();
        if (!monitor)
            return ChildOutcome::failed("no monitor");
        // Starting reports the present state at once, and with no address or route set up yet that
        // is unreachable.
        std::vector<std::string> expected {"unreachable"};
        if (auto failure = expectReports("start", monitor->startNotifier(), expected))
            return ChildOutcome::failed(*failure);

        // One end of a veth pair is running only while its peer is up, so the second end has to be
        // raised too. A dummy link has no peer.
        std::error_code error = network.setLinkUp(link);
        if (!error && !isDummy)
            error = network.setLinkUp("velm1");
        if (!error)
            error = network.addAddress(link, "10.9.0.1", 24);
        // Raising the link and adding the address are expected to give one report between them; a
        // report for the bare link would lengthen the list and fail the step.
        expected.emplace_back("reachable");
        if (auto failure = expectReports("adding an address", error, expected))
            return ChildOutcome::failed(*failure);

        // Already reachable, yet a second "reachable" is expected: changes are reported, not just
        // switches between the two states.
        expected.emplace_back("reachable");
        if (auto failure
            = expectReports("adding a default route", network.addDefaultRoute(link, "10.9.0.2"), expected))
            return ChildOutcome::failed(*failure);

        // The address is still there, so losing the route leaves the state at reachable.
        expected.emplace_back("reachable");
        if (auto failure
            = expectReports("deleting the default route", network.deleteDefaultRoute(link), expected))
            return ChildOutcome::failed(*failure);

        expected.emplace_back("unreachable");
        if (auto failure = expectReports("setting the link down", network.setLinkDown(link), expected))
            return ChildOutcome::failed(*failure);
        return ChildOutcome::passed();
    }));
}

TEST_F(NetlinkReachabilityMonitorTest, CountsADefaultRouteAsReachableAndLoopbackAsNot)
{
    report(runInNetworkNamespace([&]() -> ChildOutcome {
        NamespaceNetwork network;
        auto monitor = listeningMonitor();
        if (!monitor)
            return ChildOutcome::failed("no monitor");
        std::vector<std::string> expected {"unreachable"};
        if (auto failure = expectReports("start", monitor->startNotifier(), expected))
            return ChildOutcome::failed(*failure);
        // Loopback with its addresses counts for nothing, so this step reports nothing: a
        // report would show up before the next step's.
        if (auto error = network.setLinkUp("lo"))
            return ChildOutcome::failed("setting loopback up failed: " + error.message());

        // The default route alone makes the difference here, even though it leads through
        // loopback.
        expected.emplace_back("reachable");
        if (auto failure = expectReports("adding a default route", network.addDefaultRoute("lo"), expected))
            return ChildOutcome::failed(*failure);

        expected.emplace_back("unreachable");
        if (auto failure
            = expectReports("deleting the default route", network.deleteDefaultRoute("lo"), expected))
            return ChildOutcome::failed(*failure);

        monitor->stopNotifier();
        return ChildOutcome::passed();
    }));
}

TEST_F(NetlinkReachabilityMonitorTest, StartNotifierFailsWhenNoSocketCanBeOpened)
{
    // The descriptor limit belongs to the whole process, so it is lowered in a child where no
    // other test can feel it.
    report(runInChildProcess([&]() -> ChildOutcome {
        auto monitor = listeningMonitor();
        if (!monitor)
            return ChildOutcome::failed("no monitor");
        rlimit limit {};
        getrlimit(RLIMIT_NOFILE, &limit);
        // Only the soft limit changes. The hard limit stays as it was, so the old value can be put
        // back without privileges.
        rlimit none = limit;
        none.rlim_cur = 0; // no new descriptor at all
        setrlimit(RLIMIT_NOFILE, &none);
        const auto error = monitor->startNotifier();
        // Back at once: the sanitizers' runtimes need descriptors too.
        setrlimit(RLIMIT_NOFILE, &limit);
        if (error != std::errc::too_many_files_open)
            return ChildOutcome::failed("startNotifier() gave \"" + error.message() + "\"");
        // Gives a report that might have been queued its chance to arrive; without this pass the
        // empty list would prove nothing.
        runOnce();
        if (!reports_.empty())
            return ChildOutcome::failed("a monitor that did not start reported");
        return ChildOutcome::passed();
    }));
}
