#include "commands/GetStructureCommand.h"

#include "commands/AdminCommandResponse.h"
#include "commands/CommandIdentifier.h"
#include "core/KeyWindow.h"
#include "core/commands/SocketsProtocol.h"
#include "viewtree/ViewConverter.h"

#include <UIKit/UIWindow.h>

#include <utility>

namespace velmora {

GetStructureCommand::GetStructureCommand(std::shared_ptr<SocketsProtocol> socketManager,
    std::shared_ptr<ViewConverter> converter, const JSONObject& params)
    : converter_(std::move(converter))
    , socketManager_(std::move(socketManager))
{
    setIdentifier(requiredIdentifier(params, "uid"));
    setType(CommandType::admin);
}

void GetStructureCommand::start()
{
    if (!isCancelled() && socketManager_) {
        std::optional<JSONObject> structure = JSONObject::object();
        if (const auto window = keyWindow(); window && converter_)
            structure = converter_->buildStructure(*window);
        // The structure moves into the reply: a big tree is neither copied nor freed before it
        // is sent.
        socketManager_->sendResponse(
            AdminCommandResponse::structure(std::move(structure), identifier(), subtype()).json(), *this);
    }
    setFinished(true);
}

} // namespace velmora
