#pragma once

#include "core/JSONObject.h"
#include "core/commands/SocketsProtocol.h"
#include "core/logging/Loggable.h"

#include <Net/ReachabilityMonitor.h>

#include <memory>

namespace velmora {

class CommandManager;
class OverlayPresenterProtocol;
class VELMConfigProtocol;
class WebSocketManager;

// Turns the configured URL into the WebSocket manager, with the registration parameters read
// once from the environment, and forwards every send to it. Sends are dropped when the URL was
// no valid URL, so that there is no WebSocket manager. Sending members: any thread.
class NetworkManager final : public SocketsProtocol, public Loggable {
public:
    // overlayPresenter shows the connection's statuses (held weakly: it is the container, which
    // owns the manager); makeReachability makes the monitor that decides when to connect.
    NetworkManager(const std::shared_ptr<VELMConfigProtocol>& config,
        std::shared_ptr<CommandManager> commandManager,
        std::weak_ptr<OverlayPresenterProtocol> overlayPresenter,
        const ReachabilityMonitor::Factory& makeReachability);

    LogTag defaultLoggingTag() const override { return LogTag::interactor; }

    // Reports the status offline and writes "register"; after a stop, connects again when the
    // network is reachable. Main thread.
    void start();

    void sendResponse(const JSONObject& json, const SocketCommandProtocol& sender) override;
    void sendResponseText(const std::string& payloadText, const SocketCommandProtocol& sender) override;
    void emit(const std::string& socket, const JSONObject& payload) override;
    void emitMessage(const std::string& socket, const std::string& message) override;

    // None when the URL was no valid URL.
    const std::shared_ptr<WebSocketManager>& socketManager() const { return socketManager_; }

    // "appId", "remoteId", "role" and "platform" as set in the environment (unset ones left
    // out), and "version": the framework bundle's short version text when it has one.
    static JSONObject makeRegisterParams();

private:
    const std::shared_ptr<CommandManager> commandManager_;
    const std::weak_ptr<OverlayPresenterProtocol> overlayPresenter_;
    std::shared_ptr<WebSocketManager> socketManager_;
};

} // namespace velmora
