#pragma once

#include "core/JSONObject.h"
#include "core/commands/DeviceStatus.h"
#include "core/commands/SocketsProtocol.h"
#include "core/logging/Loggable.h"

#include <Net/ReachabilityMonitor.h>
#include <Net/WebSocketDelegate.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NSURL;
class WebSocket;

namespace velmora {

class CommandManager;
class OverlayPresenterProtocol;

// Keeps the one connection to the server: connects whenever the network is reported reachable
// (replacing a connection open then), registers the device on every connection, reports its
// connection states as device statuses (every end it did not ask for reports offline; after an
// end caused by what the server sent it connects again once), stays away from the server from
// stop() until start(), parses every text frame into an event name and a payload, answers "ping"
// itself and hands every other message to the command manager. Main thread, except the sending
// members (any thread).
class WebSocketManager final : public SocketsProtocol,
                               public Loggable,
                               public WebSocketDelegate,
                               public std::enable_shared_from_this<WebSocketManager> {
public:
    // Makes the client for url and starts watching reachability with a monitor from
    // makeReachability. The connection's statuses go to overlayPresenter, held weakly.
    static std::shared_ptr<WebSocketManager> create(std::shared_ptr<NSURL> url,
        std::shared_ptr<CommandManager> commandManager,
        std::weak_ptr<OverlayPresenterProtocol> overlayPresenter,
        const ReachabilityMonitor::Factory& makeReachability, JSONObject registerParams);
    ~WebSocketManager() override;

    LogTag defaultLoggingTag() const override { return LogTag::network; }

    void sendResponse(const JSONObject& json, const SocketCommandProtocol& sender) override;
    void sendResponseText(const std::string& payloadText, const SocketCommandProtocol& sender) override;
    // Sends payload under the event name, when it is a valid JSON object; connected or not.
    void emit(const std::string& socket, const JSONObject& payload) override;
    void emitMessage(const std::string& socket, const std::string& message) override;

    // Replaces an open or opening connection: offline, then connecting. Ignored while stopped.
    void connect();
    // Closes the connection with code 1000 and stays disconnected until start().
    void disconnect();
    // After disconnect(): connects again when the network was last reported reachable.
    void start();

    void websocketReceivedEvent(const WebSocketEvent& event) override;
    void websocketConnected();
    void websocketDisconnected(const std::string& reason, std::uint16_t statusCode);
    void websocketReceivedMessage(const std::string& text);

    // The payload's JSON object; none when it is no JSON (logged) or no object (not logged).
    std::optional<JSONObject> jsonify(const std::string& data);

    const std::shared_ptr<WebSocket>& socket() const { return socket_; }
    const JSONObject& registerParams() const { return registerParams_; }

    // Public for std::make_shared only; use create().
    struct PrivateToken {
        explicit PrivateToken() = default;
    };
    WebSocketManager(PrivateToken, std::shared_ptr<NSURL> url, std::shared_ptr<CommandManager> commandManager,
        std::weak_ptr<OverlayPresenterProtocol> overlayPresenter, JSONObject registerParams);

private:
    enum class Phase { idle, connecting, connected };

    void startConnectionNotifier(const ReachabilityMonitor::Factory& makeReachability);
    void reportStatus(DeviceStatus status);
    // Also tells the data grabber when a connection opens or ends.
    void setPhase(Phase phase);
    void openConnection();
    // An end the agent did not ask for.
    void connectionEnded(const std::string& reason, bool isCausedByServer);
    // Sends payloadText, a payload's JSON text, under the event name socket.
    void emit(const std::string& socket, std::string_view payloadText);

    const std::shared_ptr<WebSocket> socket_;
    const std::shared_ptr<CommandManager> commandManager_;
    const std::weak_ptr<OverlayPresenterProtocol> overlayPresenter_;
    const JSONObject registerParams_;
    // None when it could not be made. Main thread.
    std::shared_ptr<ReachabilityMonitor> reachability_;

    // Main thread.
    Phase phase_ = Phase::idle;
    bool isStopped_ = false;
    bool isNetworkReachable_ = false;
    // Reconnections left after an end caused by the server; restored by a reachable report and
    // by a message received, so that a server that breaks every connection at once is not
    // called again and again.
    int serverFaultReconnectsLeft_ = 1;
};

} // namespace velmora
