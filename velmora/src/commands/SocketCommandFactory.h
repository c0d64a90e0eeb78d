#pragma once

#include "core/JSONObject.h"
#include "core/commands/CommandFactoryProtocol.h"
#include "core/commands/CommandType.h"
#include "core/logging/Loggable.h"

#include <memory>
#include <string>

namespace velmora {

class OverlayPresenterProtocol;
class SocketCommandProtocol;
class SocketsProtocol;
class SuggestedElementsManager;
class ViewConverter;

// Turns one parsed inbound message into one command, with the long-lived collaborators that
// commands need. Main thread.
class SocketCommandFactory : public CommandFactoryProtocol, public Loggable {
public:
    SocketCommandFactory(std::weak_ptr<OverlayPresenterProtocol> overlayPresenter,
        std::weak_ptr<SocketsProtocol> sockets, std::shared_ptr<ViewConverter> viewConverter,
        std::shared_ptr<SuggestedElementsManager> suggestionManager);

    LogTag defaultLoggingTag() const override { return LogTag::interactor; }

    std::shared_ptr<SocketCommandProtocol> createCommand(
        CommandType type, const std::string& rawData, const JSONObject& json) override;
    // The admin command named by json's "type"; throws invalidType for none of the admin words.
    std::shared_ptr<SocketCommandProtocol> createAdminCommand(
        const JSONObject& json, const std::string& rawData);

    // The presenter and sockets interfaces handed to every command: the container.
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter() const { return overlayPresenter_.lock(); }
    std::shared_ptr<SocketsProtocol> sockets() const { return sockets_.lock(); }
    const std::shared_ptr<ViewConverter>& viewConverter() const { return viewConverter_; }
    const std::shared_ptr<SuggestedElementsManager>& suggestionManager() const { return suggestionManager_; }

private:
    // The container, which owns the factory, is held weakly.
    std::weak_ptr<OverlayPresenterProtocol> overlayPresenter_;
    std::weak_ptr<SocketsProtocol> sockets_;
    std::shared_ptr<ViewConverter> viewConverter_;
    std::shared_ptr<SuggestedElementsManager> suggestionManager_;
};

} // namespace velmora
