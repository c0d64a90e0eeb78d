#include "core/network/WebSocketManager.h"

#include "core/commands/CommandManager.h"
#include "core/commands/DeviceStatusCommand.h"
#include "core/commands/ErrorResponse.h"
#include "core/commands/NotFound.h"
#include "core/commands/SocketCommandProtocol.h"
#include "core/network/FrameText.h"

#include <Foundation/NSJSONSerialization.h>
#include <Foundation/NSURL.h>
#include <Net/ReachabilityMonitor.h>
#include <Net/URLRequest.h>
#include <Net/WebSocket.h>

#include <variant>

namespace velmora {

constexpr double requestTimeoutSeconds = 60;

std::shared_ptr<WebSocketManager> WebSocketManager::create(
    std::shared_ptr<NSURL> url, std::shared_ptr<CommandManager> commandManager, JSONObject registerParams)
{
    auto manager = std::make_shared<WebSocketManager>(
        PrivateToken(), std::move(url), std::move(commandManager), std::move(registerParams));
    manager->socket_->setDelegate(manager->weak_from_this());
    manager->startConnectionNotifier();
    return manager;
}

WebSocketManager::WebSocketManager(PrivateToken, std::shared_ptr<NSURL> url,
    std::shared_ptr<CommandManager> commandManager, JSONObject registerParams)
    : socket_(WebSocket::create(URLRequest {std::move(url), requestTimeoutSeconds}))
    , commandManager_(std::move(commandManager))
    , registerParams_(std::move(registerParams))
{
}

WebSocketManager::~WebSocketManager()
{
    if (reachability_)
        reachability_->stopNotifier();
}

void WebSocketManager::startConnectionNotifier()
{
    auto reachability = ReachabilityMonitor::forInternetConnection();
    if (!reachability)
        return; // No monitor: the agent never connects.
    reachability_ = reachability;
    // The monitor lives as long as the manager; its callbacks hold the manager weakly.
    std::weak_ptr<WebSocketManager> weakSelf = weak_from_this();
    reachability_->setWhenReachable([weakSelf] {
        if (auto self = weakSelf.lock())
            self->connect();
    });
    reachability_->setWhenUnreachable([weakSelf] {
        if (auto self = weakSelf.lock())
            reportDeviceStatus(*self->commandManager_, DeviceStatus::offline);
    });
    if (reachability_->startNotifier())
        VELM_LOG(LogLevel::error, "Unable to start Reachability notifier");
}

void WebSocketManager::connect()
{
    reportDeviceStatus(*commandManager_, DeviceStatus::connecting);
    socket_->connect();
    const auto& url = socket_->request().url;
    VELM_LOG(LogLevel::verbose,
        "connecting to socket " + (url ? url->absoluteString() : std::string("[UNKNOWN URL]")) + " ...");
}

void WebSocketManager::disconnect()
{
    socket_->disconnect(1000);
    VELM_LOG(LogLevel::verbose, "Disconnecting...");
}

void WebSocketManager::websocketReceivedEvent(const WebSocketEvent& event)
{
    if (std::holds_alternative<WebSocketConnected>(event)) {
        websocketConnected();
    } else if (const auto* disconnected = std::get_if<WebSocketDisconnected>(&event)) {
        websocketDisconnected(disconnected->reason, disconnected->code);
    } else if (const auto* text = std::get_if<WebSocketText>(&event)) {
        websocketReceivedMessage(text->text);
    } else if (const auto* binary = std::get_if<WebSocketBinary>(&event)) {
        VELM_LOG(
            LogLevel::debug, "Websocket recieved data: " + std::to_string(binary->data.size()) + " bytes");
    } else if (std::holds_alternative<WebSocketPong>(event)) {
        VELM_LOG(LogLevel::verbose, "Websocket received pong");
    } else if (std::holds_alternative<WebSocketPing>(event) || std::holds_alternative<WebSocketError>(event)
        || std::holds_alternative<WebSocketViabilityChanged>(event)
        || std::holds_alternative<WebSocketReconnectSuggested>(event)
        || std::holds_alternative<WebSocketCancelled>(event)) {
        // Nothing: no status changes and no reconnection; the next reachable report connects.
    } else {
        VELM_LOG(LogLevel::warning, "Unknown event case received " + std::string(name(event)));
    }
}

void WebSocketManager::websocketConnected()
{
    VELM_LOG(LogLevel::verbose, "Socket is connected");
    reportDeviceStatus(*commandManager_, DeviceStatus::connected);
    emit("register", registerParams_);
}

void WebSocketManager::websocketDisconnected(const std::string& reason, std::uint16_t statusCode)
{
    reportDeviceStatus(*commandManager_, DeviceStatus::offline);
    VELM_LOG(LogLevel::verbose,
        "Socket is disconnected, reason: " + reason + ", code: " + std::to_string(statusCode));
}

void WebSocketManager::websocketReceivedMessage(const std::string& text)
{
    VELM_LOG(LogLevel::debug, "Socket recieved message: " + text);
    const auto frame = parseFrame(text);
    if (!frame)
        return;
    const std::string& event = frame->event;
    const std::string& payload = frame->payload;
    if (event == "ping") {
        emitMessage("pong", payload);
        return;
    }
    const auto type = fromRawValue<CommandType>(event);
    if (!type) {
        const std::string message = "WebSocket can't handle unknown message \u2013 " + event;
        emit(event, errorResponse(SocketCmdError::invalidType, NotFound, JSONObject {{"message", message}}));
        VELM_LOG(LogLevel::error, message);
        return;
    }
    const auto json = jsonify(payload);
    if (!json) {
        emit(event,
            errorResponse(SocketCmdError::invalidFeedData, NotFound,
                JSONObject {{"message", "Can't parse to JSON " + payload}}));
        return;
    }
    commandManager_->invoke(*type, *json, payload);
}

std::optional<JSONObject> WebSocketManager::jsonify(const std::string& data)
{
    auto json = NSJSONSerialization::JSONObjectWithData(data);
    if (!json) {
        VELM_LOG(LogLevel::error, "Failed to create a JSON from data");
        return std::nullopt;
    }
    if (!json->is_object())
        return std::nullopt;
    return json;
}

void WebSocketManager::emit(const std::string& socket, const JSONObject& payload)
{
    if (!NSJSONSerialization::isValidJSONObject(payload))
        return; // A value JSON cannot hold: the whole payload is dropped.
    const auto text = NSJSONSerialization::dataWithJSONObject(payload);
    if (!text) {
        VELM_LOG(LogLevel::debug,
            "Can't present dict as a JSON "
                + payload.dump(-1, ' ', false, JSONObject::error_handler_t::replace));
        return;
    }
    const std::string frame = makeFrame(socket, *text);
    socket_->write(frame);
    VELM_LOG(LogLevel::debug, "Websocket sent payload " + frame + " for " + socket);
}

void WebSocketManager::emitMessage(const std::string& socket, const std::string& message)
{
    const std::string frame = makeFrame(socket, message);
    socket_->write(frame);
    VELM_LOG(LogLevel::debug, "Websocket sent message " + frame + " for " + socket);
}

void WebSocketManager::sendResponse(const JSONObject& json, const SocketCommandProtocol& sender)
{
    switch (sender.type()) {
    case CommandType::admin:
        emit("passToAdmin", json);
        return;
    case CommandType::testQuery:
        emit("testQueryResponse", json);
        return;
    default:
        VELM_LOG(LogLevel::error, "Can't send response");
        return;
    }
}

} // namespace velmora
