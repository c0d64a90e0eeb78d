#include "support/ScriptableReachabilityMonitor.h"

std::error_code ScriptableReachabilityMonitor::startNotifier()
{
    wasStarted_ = true;
    if (startError_)
        return startError_;
    isNotifying_ = true;
    return {};
}

void ScriptableReachabilityMonitor::stopNotifier()
{
    isNotifying_ = false;
    discardQueuedReports();
}

void ScriptableReachabilityMonitor::postReachable()
{
    if (isNotifying_)
        postReport(/*isReachable=*/true);
}

void ScriptableReachabilityMonitor::postUnreachable()
{
    if (isNotifying_)
        postReport(/*isReachable=*/false);
}
