#include "Net/ReachabilityMonitor.h"

#include "Dispatch/Dispatch.h"
#include "Foundation/NSThread.h"
#include "Foundation/NoDestructor.h"
#include "Net/NetlinkReachabilityMonitor.h"

#include <mutex>
#include <utility>

namespace {
// The factory that forInternetConnection() uses; empty means the system's monitor.
struct FactoryRegistry {
    // Guards factory.
    std::mutex mutex;
    ReachabilityMonitor::Factory factory;
};
} // namespace

static FactoryRegistry& factoryRegistry()
{
    // Never destroyed: a monitor may be made while the process exits.
    static NoDestructor<FactoryRegistry> registry;
    return *registry;
}

std::shared_ptr<ReachabilityMonitor> ReachabilityMonitor::forInternetConnection()
{
    Factory factory;
    {
        std::scoped_lock lock(factoryRegistry().mutex);
        factory = factoryRegistry().factory;
    }
    // Called outside the lock: a factory may do anything, even replace itself.
    return factory ? factory() : makeNetlinkReachabilityMonitor();
}

ReachabilityMonitor::Factory ReachabilityMonitor::setFactory(Factory factory)
{
    std::scoped_lock lock(factoryRegistry().mutex);
    return std::exchange(factoryRegistry().factory, std::move(factory));
}

ReachabilityMonitor::ReachabilityMonitor() = default;

ReachabilityMonitor::~ReachabilityMonitor() = default;

void ReachabilityMonitor::setWhenReachable(std::function<void()> callback)
{
    assertMainThread();
    whenReachable_ = std::move(callback);
}

void ReachabilityMonitor::setWhenUnreachable(std::function<void()> callback)
{
    assertMainThread();
    whenUnreachable_ = std::move(callback);
}

void ReachabilityMonitor::postReport(bool isReachable)
{
    const auto generation = generation_.load();
    dispatch_async(dispatch_get_main_queue(), [weakSelf = weak_from_this(), generation, isReachable] {
        auto self = weakSelf.lock();
        if (!self || self->generation_.load() != generation)
            return; // The monitor is gone or was stopped since.
        self->deliverReport(isReachable);
    });
}

void ReachabilityMonitor::discardQueuedReports()
{
    ++generation_;
}

void ReachabilityMonitor::deliverReport(bool isReachable)
{
    // A copy: the callback may replace itself.
    const auto callback = isReachable ? whenReachable_ : whenUnreachable_;
    if (callback)
        callback();
}
