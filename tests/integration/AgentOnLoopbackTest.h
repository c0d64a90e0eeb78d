#pragma once

#include "core/commands/DeviceStatus.h"

#include "support/LoopbackWebSocketServer.h"
#include "support/RunLoopTest.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/ScriptableReachabilityMonitor.h"
#include "support/TemporaryDirectory.h"
#include "support/agent/LogCapture.h"
#include "support/agent/RecordingPresenter.h"

#include <velmora/Velmora.h>

#include <memory>
#include <string>
#include <vector>

/// Runs the whole agent, started through a launcher of the test's own with the environment set,
/// against the loopback server; the network's reachability is scripted and the overlay
/// presenter records what it is asked.
class AgentOnLoopbackTest : public RunLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    velmora::VelmoraLauncher& launcher() { return *launcher_; }
    RecordingPresenter& presenter() { return *presenter_; }
    LoopbackWebSocketServer& server() { return server_; }
    /// The monitor the agent made; null before the first start().
    std::shared_ptr<ScriptableReachabilityMonitor> monitor() const { return monitor_; }

    /// Reports the network reachable and waits until the agent has registered on connection
    /// number n, so that it has seen the connection open.
    bool connect(std::size_t connections = 1);
    /// Waits until the server has received "register" n times, on any connections.
    bool waitForRegisters(std::size_t n);
    /// Waits until the agent has logged message since the test began.
    bool waitForLog(const std::string& message);
    /// Waits until the agent has logged a message that holds part.
    bool waitForLogMentioning(const std::string& part);
    /// The lines the agent has logged since the test began.
    std::size_t loggedLineCount() const;
    /// The texts of the frames the server received, in order.
    std::vector<std::string> receivedTexts() const;
    /// Waits until the server has received text.
    bool waitForText(const std::string& text);
    /// Waits until the server has received count frames.
    bool waitForFrames(std::size_t count);
    /// Pings from the server and waits for the pong, then for the statuses on their way: whatever
    /// the agent did before it answered has reached the server and the overlay by then.
    bool pingRoundTrip();
    /// The statuses the overlay was asked to show, in order.
    std::vector<velmora::DeviceStatus> shownStatuses() const;
    /// Waits until the overlay was asked to show count statuses.
    bool waitForStatuses(std::size_t count);

private:
    TemporaryDirectory caches_;
    LoopbackWebSocketServer server_;
    ScopedEnvironmentVariable cacheHome_ {"XDG_CACHE_HOME", caches_.path()};
    ScopedEnvironmentVariable gate_ {"velmora", "true"};
    ScopedEnvironmentVariable domain_ {"domain", server_.url("127.0.0.1", "/device")};
    ScopedEnvironmentVariable appId_ {"appId", "tv.velmora.demo"};
    ScopedEnvironmentVariable platform_ {"platform", "tvOS"};
    ScopedEnvironmentVariable remoteId_ {"remoteId", std::nullopt};
    ScopedEnvironmentVariable role_ {"role", ""};
    std::shared_ptr<ScriptableReachabilityMonitor> monitor_;
    std::shared_ptr<RecordingPresenter> presenter_ = std::make_shared<RecordingPresenter>();
    std::shared_ptr<velmora::VelmoraLauncher> launcher_;
    // Made once the agent's set-up has replaced the shared logger.
    std::unique_ptr<LogCapture> logs_;
    int pings_ = 0;
};
