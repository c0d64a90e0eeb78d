#include "core/network/WebSocketManager.h"

#include "core/Overloaded.h"
#include "core/commands/CommandManager.h"
#include "core/commands/DataGrabber.h"
#include "core/commands/DeviceStatusCommand.h"
#include "core/commands/ErrorResponse.h"
#include "core/commands/NotFound.h"
#include "core/commands/SocketCommandProtocol.h"
#include "core/network/FrameText.h"
#include "core/presenter/OverlayPresenterProtocol.h"

#include <Foundation/NSJSONSerialization.h>
#include <Foundation/NSURL.h>
#include <Net/ReachabilityMonitor.h>
#include <Net/URLRequest.h>
#include <Net/WebSocket.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace velmora {

constexpr double requestTimeoutSeconds = 60;

std::shared_ptr<WebSocketManager> WebSocketManager::create(std::shared_ptr<NSURL> url,
    std::shared_ptr<CommandManager> commandManager, std::weak_ptr<OverlayPresenterProtocol> overlayPresenter,
    const ReachabilityMonitor::Factory& makeReachability, JSONObject registerParams)
{
    auto manager = std::make_shared<WebSocketManager>(PrivateToken(), std::move(url),
        std::move(commandManager), std::move(overlayPresenter), std::move(registerParams));
    manager->socket_->setDelegate(manager->weak_from_this());
    manager->startConnectionNotifier(makeReachability);
    return manager;
}

WebSocketManager::WebSocketManager(PrivateToken, std::shared_ptr<NSURL> url,
    std::shared_ptr<CommandManager> commandManager, std::weak_ptr<OverlayPresenterProtocol> overlayPresenter,
    JSONObject registerParams)
    : socket_(WebSocket::create(URLRequest {std::move(url), requestTimeoutSeconds}))
    , commandManager_(std::move(commandManager))
    , overlayPresenter_(std::move(overlayPresenter))
    , registerParams_(std::move(registerParams))
{
}

WebSocketManager::~WebSocketManager()
{
    if (reachability_)
        reachability_->stopNotifier();
}

void WebSocketManager::reportStatus(DeviceStatus status)
{
    reportDeviceStatus(*commandManager_, overlayPresenter_.lock(), status);
}

void WebSocketManager::startConnectionNotifier(const ReachabilityMonitor::Factory& makeReachability)
{
    auto reachability = makeReachability ? makeReachability() : ReachabilityMonitor::forInternetConnection();
    if (!reachability)
        return; // No monitor: the agent never connects.
    reachability_ = reachability;
    // The monitor lives as long as the manager; its callbacks hold the manager weakly.
    std::weak_ptr<WebSocketManager> weakSelf = weak_from_this();
    reachability_->setWhenReachable([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->isNetworkReachable_ = true;
            self->connect();
        }
    });
    reachability_->setWhenUnreachable([weakSelf] {
        auto self = weakSelf.lock();
        if (!self)
            return;
        self->isNetworkReachable_ = false;
        if (!self->isStopped_)
            self->reportStatus(DeviceStatus::offline);
    });
    if (reachability_->startNotifier())
        VELM_LOG(LogLevel::error, "Unable to start Reachability notifier");
}

void WebSocketManager::connect()
{
    if (isStopped_)
        return;
    serverFaultReconnectsLeft_ = 1;
    // The client closes the old connection; its end is the agent's own doing and reports nothing.
    if (phase_ != Phase::idle)
        reportStatus(DeviceStatus::offline);
    openConnection();
}

void WebSocketManager::setPhase(Phase phase)
{
    const bool wasOpen = phase_ == Phase::connected;
    phase_ = phase;
    if (wasOpen == (phase == Phase::connected))
        return;
    // Repeating lookups rest while no server listens to their replies.
    if (const auto& grabber = commandManager_->dataGrabber())
        wasOpen ? grabber->connectionClosed() : grabber->connectionOpened();
}

void WebSocketManager::openConnection()
{
    setPhase(Phase::connecting);
    reportStatus(DeviceStatus::connecting);
    socket_->connect();
    const auto& url = socket_->request().url;
    VELM_LOG(LogLevel::verbose,
        "connecting to socket " + (url ? url->absoluteString() : std::string("[UNKNOWN URL]")) + " ...");
}

void WebSocketManager::disconnect()
{
    isStopped_ = true;
    setPhase(Phase::idle);
    socket_->disconnect(1000);
    VELM_LOG(LogLevel::verbose, "Disconnecting...");
}

void WebSocketManager::start()
{
    if (!std::exchange(isStopped_, false))
        return; // Not stopped: the reachability reports drive the connection.
    if (isNetworkReachable_)
        connect();
}

void WebSocketManager::connectionEnded(const std::string& reason, bool isCausedByServer)
{
    if (isStopped_)
        return;
    setPhase(Phase::idle);
    VELM_LOG(LogLevel::error, "Socket connection ended, reason: " + reason);
    reportStatus(DeviceStatus::offline);
    if (isCausedByServer && serverFaultReconnectsLeft_ > 0) {
        --serverFaultReconnectsLeft_;
        openConnection();
    }
}

void WebSocketManager::websocketReceivedEvent(const WebSocketEvent& event)
{
    // What an event logs is logged here, after it is handled, so that the line names this
    // function. A cancellation was asked for and reports nothing; viability changes are only
    // hints.
    using Line = std::optional<std::pair<LogLevel, std::string>>;
    const Line line = std::visit(
        Overloaded {
            [this](const WebSocketConnected&) -> Line {
                websocketConnected();
                return std::nullopt;
            },
            [this](const WebSocketDisconnected& disconnected) -> Line {
                websocketDisconnected(disconnected.reason, disconnected.code);
                return std::nullopt;
            },
            [this](const WebSocketText& text) -> Line {
                websocketReceivedMessage(text.text);
                return std::nullopt;
            },
            [](const WebSocketBinary& binary) -> Line {
                return {{LogLevel::debug,
                    "Websocket recieved data: " + std::to_string(binary.data.size()) + " bytes"}};
            },
            [](const WebSocketPong&) -> Line {
                return {{LogLevel::verbose, "Websocket received pong"}};
            },
            // A drop by the peer reports offline and is warned about under its case's name.
            [this, &event](const WebSocketPeerClosed&) -> Line {
                connectionEnded("the server dropped the connection", /*isCausedByServer=*/false);
                return {{LogLevel::warning, "Unknown event case received " + std::string(name(event))}};
            },
            [this](const WebSocketError& error) -> Line {
                std::string reason = error.description.value_or("unknown error");
                if (error.closeCode)
                    reason += ", code: " + std::to_string(*error.closeCode);
                connectionEnded(reason, /*isCausedByServer=*/error.closeCode.has_value());
                return std::nullopt;
            },
            [](const WebSocketCancelled&) -> Line { return std::nullopt; },
            [](const WebSocketPing&) -> Line { return std::nullopt; },
            [](const WebSocketViabilityChanged&) -> Line { return std::nullopt; },
            [](const WebSocketReconnectSuggested&) -> Line { return std::nullopt; },
        },
        event);
    if (line)
        VELM_LOG(line->first, line->second);
}

void WebSocketManager::websocketConnected()
{
    if (isStopped_)
        return; // Opened just before stop(); its close is on the way.
    VELM_LOG(LogLevel::verbose, "Socket is connected");
    reportStatus(DeviceStatus::connected);
    emit("register", registerParams_);
    // After the registration, which the server reads before any reply.
    setPhase(Phase::connected);
}

void WebSocketManager::websocketDisconnected(const std::string& reason, std::uint16_t statusCode)
{
    setPhase(Phase::idle);
    if (!isStopped_)
        reportStatus(DeviceStatus::offline);
    VELM_LOG(LogLevel::verbose,
        "Socket is disconnected, reason: " + reason + ", code: " + std::to_string(statusCode));
}

void WebSocketManager::websocketReceivedMessage(const std::string& text)
{
    VELM_LOG(LogLevel::debug, "Socket recieved message: " + text);
    serverFaultReconnectsLeft_ = 1; // the server speaks the protocol again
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
    // For an object, the writer refuses exactly what isValidJSONObject refuses: one walk over
    // the payload checks and writes it.
    const auto text = payload.is_object() ? NSJSONSerialization::dataWithJSONObject(payload)
                                          : std::optional<std::string>();
    if (!text) {
        // A value JSON cannot hold: the whole payload is dropped, but never unseen.
        VELM_LOG(LogLevel::error,
            "Can't present dict as a JSON "
                + payload.dump(-1, ' ', false, JSONObject::error_handler_t::replace) + " for " + socket);
        return;
    }
    emit(socket, std::string_view(*text));
}

void WebSocketManager::emit(const std::string& socket, std::string_view text)
{
    // The frame moves to the socket; the log line, written after the frame has gone, makes its
    // own copy only when it is written.
    socket_->write(makeFrame(socket, text));
    VELM_LOG(LogLevel::debug, "Websocket sent payload " + makeFrame(socket, text) + " for " + socket);
}

void WebSocketManager::emitMessage(const std::string& socket, const std::string& message)
{
    const std::string frame = makeFrame(socket, message);
    socket_->write(frame);
    VELM_LOG(LogLevel::debug, "Websocket sent message " + frame + " for " + socket);
}

// Only admin and test-query commands reply through here; the others emit on their own.
static bool repliesHere(CommandType type)
{
    return type == CommandType::admin || type == CommandType::testQuery;
}

void WebSocketManager::sendResponse(const JSONObject& json, const SocketCommandProtocol& sender)
{
    if (!repliesHere(sender.type())) {
        VELM_LOG(LogLevel::error, "Can't send response");
        return;
    }
    emit(replyEventName(sender.type()), json);
}

void WebSocketManager::sendResponseText(const std::string& payloadText, const SocketCommandProtocol& sender)
{
    if (!repliesHere(sender.type())) {
        VELM_LOG(LogLevel::error, "Can't send response");
        return;
    }
    emit(replyEventName(sender.type()), std::string_view(payloadText));
}

} // namespace velmora
