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

BlockingWebSocketServer* connectedAgentServer()
{
    static TemporaryDirectory caches;
    static ScopedEnvironmentVariable cacheHome("XDG_CACHE_HOME", caches.path());
    static BlockingWebSocketServer server;
    static ScopedEnvironmentVariable gate("velmora", "true");
    static ScopedEnvironmentVariable domain("domain", server.url());
    static std::shared_ptr<ScriptableReachabilityMonitor> monitor;
    static ScopedReachabilityFactory factory([] {
        monitor = std::make_shared<ScriptableReachabilityMonitor>();
        return monitor;
    });
    static const bool connected = [] {
        velmora::VelmoraLauncher::instance()->start();
        monitor->postReachable();
        std::atomic<bool> accepted {false};
        std::jthread acceptor([&] {
            server.accept(/*skipFrames=*/1); // the registration
            accepted = true;
        });
        return NSRunLoop::mainRunLoop().runUntil([&] { return accepted.load(); }, 30.0);
    }();
    return connected ? &server : nullptr;
}
