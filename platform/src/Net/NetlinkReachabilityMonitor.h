#pragma once

#include "Net/ReachabilityMonitor.h"

#include <memory>

// The system's monitor: the reachability of the creating thread's network namespace, read
// from netlink (see NetworkSnapshot.h for what counts as reachable).
std::shared_ptr<ReachabilityMonitor> makeNetlinkReachabilityMonitor();
