#include "core/network/NetworkManager.h"

#include "core/FrameworkBundle.h"
#include "core/VELMConfigProtocol.h"
#include "core/ValidUTF8.h"
#include "core/commands/CommandManager.h"
#include "core/commands/DeviceStatusCommand.h"
#include "core/network/WebSocketManager.h"
#include "core/presenter/OverlayPresenterProtocol.h"

#include <Foundation/NSBundle.h>
#include <Foundation/NSProcessInfo.h>
#include <Foundation/NSURL.h>

namespace velmora {

NetworkManager::NetworkManager(const std::shared_ptr<VELMConfigProtocol>& config,
    std::shared_ptr<CommandManager> commandManager, std::weak_ptr<OverlayPresenterProtocol> overlayPresenter,
    const ReachabilityMonitor::Factory& makeReachability)
    : commandManager_(std::move(commandManager))
    , overlayPresenter_(std::move(overlayPresenter))
{
    const std::string text = config->webSocketURL();
    auto url = NSURL::URLWithString(text);
    if (!url) {
        VELM_LOG(LogLevel::error, "Cant create webSocketURL: " + text + ". Socket is not opened.");
        return;
    }
    socketManager_ = WebSocketManager::create(
        std::move(url), commandManager_, overlayPresenter_, makeReachability, makeRegisterParams());
}

JSONObject NetworkManager::makeRegisterParams()
{
    JSONObject params = JSONObject::object();
    const auto& environment = NSProcessInfo::processInfo();
    for (const char* name : {"appId", "remoteId", "role", "platform"}) {
        if (auto value = environment.environmentValue(name))
            params[name] = validUTF8(std::move(*value)); // else the register frame could not be written
    }
    if (const auto bundle = frameworkBundle()) {
        const auto& info = bundle->infoDictionary();
        const auto version = info.find("CFBundleShortVersionString");
        if (version != info.end() && version->is_string())
            params["version"] = validUTF8(version->get<std::string>());
    }
    return params;
}

void NetworkManager::start()
{
    reportDeviceStatus(*commandManager_, overlayPresenter_.lock(), DeviceStatus::offline);
    // Normally not delivered: the connection opens later, and registers again then.
    if (socketManager_) {
        socketManager_->emit("register", socketManager_->registerParams());
        socketManager_->start();
    }
}

void NetworkManager::sendResponse(const JSONObject& json, const SocketCommandProtocol& sender)
{
    if (socketManager_)
        socketManager_->sendResponse(json, sender);
}

void NetworkManager::sendResponseText(const std::string& payloadText, const SocketCommandProtocol& sender)
{
    if (socketManager_)
        socketManager_->sendResponseText(payloadText, sender);
}

void NetworkManager::emit(const std::string& socket, const JSONObject& payload)
{
    if (socketManager_)
        socketManager_->emit(socket, payload);
}

void NetworkManager::emitMessage(const std::string& socket, const std::string& message)
{
    if (socketManager_)
        socketManager_->emitMessage(socket, message);
}

} // namespace velmora
