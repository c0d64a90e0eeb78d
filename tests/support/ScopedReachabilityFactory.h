#pragma once

#include <Net/ReachabilityMonitor.h>

/// Makes ReachabilityMonitor::forInternetConnection() use factory while the object lives,
/// then puts the previous factory back.
class ScopedReachabilityFactory {
public:
    explicit ScopedReachabilityFactory(ReachabilityMonitor::Factory factory)
        : previous_(ReachabilityMonitor::setFactory(std::move(factory)))
    {
    }
    ~ScopedReachabilityFactory() { ReachabilityMonitor::setFactory(std::move(previous_)); }
    ScopedReachabilityFactory(const ScopedReachabilityFactory&) = delete;
    ScopedReachabilityFactory& operator=(const ScopedReachabilityFactory&) = delete;

private:
    ReachabilityMonitor::Factory previous_;
};
