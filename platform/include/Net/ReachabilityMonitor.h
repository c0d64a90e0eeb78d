#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>

/// Watches whether the device can reach the internet in general (not one host) and reports it
/// on the main queue: once soon after startNotifier(), for the state found then, and once per
/// later change. A change between two reachable states (another interface or route comes or
/// goes) is reported as reachable again. Main thread only, except where a member says
/// otherwise.
class ReachabilityMonitor : public std::enable_shared_from_this<ReachabilityMonitor> {
public:
    using Factory = std::function<std::shared_ptr<ReachabilityMonitor>()>;

    /// A monitor of the internet reachability, made by the current factory; none when it
    /// cannot be made. Any thread.
    static std::shared_ptr<ReachabilityMonitor> forInternetConnection();
    /// Makes forInternetConnection() use factory; null restores the system's monitor.
    /// Returns the factory used before, so that a test can put it back. Any thread.
    static Factory setFactory(Factory factory);

    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;
    virtual ~ReachabilityMonitor();

    /// Called on the main queue for each reachable report.
    void setWhenReachable(std::function<void()> callback);
    /// Called on the main queue for each unreachable report.
    void setWhenUnreachable(std::function<void()> callback);

    /// Starts reporting. An error when it cannot start; nothing is reported then. Starting a
    /// monitor that reports already does nothing.
    [[nodiscard]] virtual std::error_code startNotifier() = 0;
    /// Stops reporting; no report arrives after it returns, not even one queued before.
    virtual void stopNotifier() = 0;

protected:
    ReachabilityMonitor();

    /// Queues a report for the main queue. Any thread.
    void postReport(bool isReachable);
    /// Drops the reports queued so far. Call it from stopNotifier(), once nothing can post
    /// any more.
    void discardQueuedReports();

private:
    void deliverReport(bool isReachable);

    // Main thread only.
    std::function<void()> whenReachable_;
    std::function<void()> whenUnreachable_;
    // A report is delivered only when it was posted in the current generation.
    std::atomic<std::uint64_t> generation_ {0};
};
