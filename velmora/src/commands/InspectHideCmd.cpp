#include "commands/InspectHideCmd.h"

#include "commands/AdminCommandResponse.h"
#include "core/commands/SocketsProtocol.h"
#include "core/presenter/OverlayPresenterProtocol.h"

namespace velmora {

InspectHideCmd::InspectHideCmd(
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, std::shared_ptr<SocketsProtocol> sockets)
    : overlayPresenter_(std::move(overlayPresenter))
    , sockets_(std::move(sockets))
{
}

void InspectHideCmd::start()
{
    if (!isCancelled() && overlayPresenter_) {
        overlayPresenter_->hideSelection();
        overlayPresenter_->showStatusBadge();
        const bool presented = overlayPresenter_->isPresented();
        if (sockets_)
            sockets_->sendResponse(
                AdminCommandResponse::result(presented, identifier(), std::nullopt).json(), *this);
    }
    setFinished(true);
}

} // namespace velmora
