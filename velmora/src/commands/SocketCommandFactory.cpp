#include "commands/SocketCommandFactory.h"

#include "core/commands/DeviceStatusCommand.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/SocketCommandProtocol.h"

namespace velmora {

SocketCommandFactory::SocketCommandFactory(std::weak_ptr<OverlayPresenterProtocol> overlayPresenter,
    std::weak_ptr<SocketsProtocol> sockets, std::shared_ptr<ViewConverter> viewConverter,
    std::shared_ptr<SuggestedElementsManager> suggestionManager)
    : overlayPresenter_(std::move(overlayPresenter))
    , sockets_(std::move(sockets))
    , viewConverter_(std::move(viewConverter))
    , suggestionManager_(std::move(suggestionManager))
{
}

std::shared_ptr<SocketCommandProtocol> SocketCommandFactory::createCommand(
    CommandType type, const std::string& rawData, const JSONObject&)
{
    switch (type) {
    case CommandType::deviceStatus:
        return std::make_shared<DeviceStatusCommand>(overlayPresenter(), rawData);
    case CommandType::admin:
    case CommandType::previewData:
    case CommandType::testQuery:
    case CommandType::testSummary:
    case CommandType::dataGrabber:
        // FIXME: the commands of these types are not built yet; their messages are answered as
        // unsupported.
        throw SocketCmdException(SocketCmdError::invalidType);
    }
    throw SocketCmdException(SocketCmdError::invalidType);
}

} // namespace velmora
