#include "commands/Ping.h"

#include "commands/AdminCommandResponse.h"
#include "core/commands/SocketsProtocol.h"

namespace velmora {

Ping::Ping(std::shared_ptr<SocketsProtocol> sockets)
    : sockets_(std::move(sockets))
{
}

void Ping::start()
{
    if (!isCancelled() && sockets_)
        sockets_->sendResponse(AdminCommandResponse::pong(identifier()).json(), *this);
    setFinished(true);
}

} // namespace velmora
