#include "commands/InspectShowCmd.h"

#include "commands/AdminCommandResponse.h"
#include "core/commands/SocketsProtocol.h"
#include "core/presenter/OverlayPresenterProtocol.h"

namespace velmora {

InspectShowCmd::InspectShowCmd(
    std::shared_ptr<OverlayPresenterProtocol> presenter, std::shared_ptr<SocketsProtocol> sockets)
    : presenter_(std::move(presenter))
    , sockets_(std::move(sockets))
{
}

void InspectShowCmd::start()
{
    if (!isCancelled() && presenter_) {
        presenter_->presentOverlay();
        const bool presented = presenter_->isPresented();
        if (sockets_)
            sockets_->sendResponse(
                AdminCommandResponse::result(!presented, identifier(), std::nullopt).json(), *this);
    }
    setFinished(true);
}

} // namespace velmora
