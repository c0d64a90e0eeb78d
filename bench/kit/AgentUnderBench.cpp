#include "kit/AgentUnderBench.h"

#include "support/ScopedEnvironmentVariable.h"
#include "support/ScopedReachabilityFactory.h"
#include "support/ScriptableReachabilityMonitor.h"
#include "support/TemporaryDirectory.h"

#include <velmora/Velmora.h>

#include <Foundation/NSRunLoop.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// What the agent of the process runs against, made on first use and kept to the end.
struct AgentHarness {
    TemporaryDirectory caches;
    ScopedEnvironmentVariable cacheHome {"XDG_CACHE_HOME", caches.path()};
    BlockingWebSocketServer server;
    ScopedEnvironmentVariable gate {"velmora", "true"};
    ScopedEnvironmentVariable domain {"domain", server.url()};
    std::shared_ptr<ScriptableReachabilityMonitor> monitor;
    ScopedReachabilityFactory factory {[this] {
        monitor = std::make_shared<ScriptableReachabilityMonitor>();
        return monitor;
    }};
    bool isStarted = false;

    // Reports the network reachable and waits until the agent has connected and registered.
    bool connect()
    {
        if (!std::exchange(isStarted, true))
            velmora::VelmoraLauncher::instance()->start();
        monitor->postReachable();
        std::atomic<bool> accepted {false};
        std::jthread acceptor([&] {
            server.accept(/*skipFrames=*/1); // the registration
            accepted = true;
        });
        return NSRunLoop::mainRunLoop().runUntil([&] { return accepted.load(); }, 30.0);
    }
};

AgentHarness& harness()
{
    static AgentHarness agent;
    return agent;
}

} // namespace

BlockingWebSocketServer* connectedAgentServer()
{
    static const bool connected = harness().connect();
    return connected ? &harness().server : nullptr;
}

bool reconnectAgent()
{
    return connectedAgentServer() && harness().connect();
}
