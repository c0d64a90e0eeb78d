#pragma once

#include <Net/ReachabilityMonitor.h>

#include <atomic>
#include <system_error>

/// A reachability monitor that the test drives: the reports it posts go to the main queue
/// like the system's, but only while it is started.
class ScriptableReachabilityMonitor final : public ReachabilityMonitor {
public:
    /// startNotifier() fails with error from now on; none makes it succeed again.
    void failStartWith(std::error_code error) { startError_ = error; }

    std::error_code startNotifier() override;
    void stopNotifier() override;

    /// startNotifier() was called, whatever it returned.
    bool wasStarted() const { return wasStarted_; }
    bool isNotifying() const { return isNotifying_; }

    /// Posts a report; dropped unless the monitor is started. Any thread.
    void postReachable();
    void postUnreachable();

private:
    std::error_code startError_;
    bool wasStarted_ = false;
    std::atomic<bool> isNotifying_ {false};
};
