#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TestServerIdentity;

/// A WebSocket server for tests on an ephemeral port of 127.0.0.1, with a thread of its own
/// (joined by the destructor). It accepts any number of clients; the actions go to the one
/// that came last, in the order they were asked for, once its upgrade has been answered.
/// What it saw is readable from any thread, so a test pumps the main loop with
/// runUntil(...) until the server has seen what it waits for.
class LoopbackWebSocketServer {
public:
    enum class UpgradeAnswer {
        accept,
        /// Reads nothing and answers nothing, so that the client's opening times out.
        never,
        /// Answers the upgrade request with "403 Forbidden".
        decline,
        /// Accepts the upgrade, then reads nothing, so that pings go unanswered, as from a peer
        /// that went away without a word.
        acceptThenFallSilent,
    };
    struct Frame {
        bool isText = true;
        std::string payload;
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    struct Close {
        std::uint16_t code = 0;
        std::string reason;
    };
    struct UpgradeRequest {
        std::string target;
        std::string host;
    };

    /// A "ws" server.
    LoopbackWebSocketServer();
    /// A "wss" server that presents identity.
    explicit LoopbackWebSocketServer(const TestServerIdentity& identity);
    ~LoopbackWebSocketServer();
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

    std::uint16_t port() const;
    /// "ws://host:port" + path, or "wss://...".
    std::string url(const std::string& host = "127.0.0.1", const std::string& path = "/") const;

    /// How the upgrades of clients accepted from now on are answered; accept by default.
    void setUpgradeAnswer(UpgradeAnswer answer);

    // What the server has seen, any thread.
    /// TCP connections accepted.
    std::size_t acceptedConnectionCount() const;
    /// Upgrades accepted.
    std::size_t openedConnectionCount() const;
    /// Connections opened and not yet ended.
    bool hasOpenConnection() const;
    /// Every message received from any client, in arrival order.
    std::vector<Frame> receivedFrames() const;
    /// The payloads of the pongs received.
    std::vector<std::string> receivedPongs() const;
    /// The close frames received from clients, in order.
    std::vector<Close> receivedCloses() const;
    /// The upgrade requests read, in order.
    std::vector<UpgradeRequest> upgradeRequests() const;

    // Actions on the latest client. Any thread.
    void sendText(std::string text);
    void sendBinary(std::string bytes);
    void sendPing(std::string payload);
    /// Writes bytes below the WebSocket framing, such as a malformed frame.
    void sendRaw(std::string bytes);
    /// Starts the close handshake.
    void close(std::uint16_t code, std::string reason);
    /// Closes the TCP connection without a close frame.
    void dropConnection();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
