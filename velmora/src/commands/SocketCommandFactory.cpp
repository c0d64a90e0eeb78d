#include "commands/SocketCommandFactory.h"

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
    CommandType, const std::string&, const JSONObject&)
{
    // FIXME: no command of any type can be made yet; every message is answered as unsupported.
    throw SocketCmdException(SocketCmdError::invalidType);
}

} // namespace velmora
