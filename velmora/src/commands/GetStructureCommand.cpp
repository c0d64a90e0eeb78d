#include "commands/GetStructureCommand.h"

#include "commands/AdminCommandResponse.h"
#include "commands/CommandIdentifier.h"
#include "core/JSONMemberText.h"
#include "core/KeyWindow.h"
#include "core/commands/SocketsProtocol.h"
#include "viewtree/build/StructureJSON.h"
#include "viewtree/selection/ViewConverter.h"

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
    if (!isCancelled() && socketManager_)
        sendStructure();
    setFinished(true);
}

void GetStructureCommand::sendStructure()
{
    std::optional<StructureJSON> structure = StructureJSON::emptyObject();
    if (const auto window = keyWindow(); window && converter_)
        structure = converter_->buildStructure(*window);
    if (!structure || structure->node) {
        // Without a structure, or one the writer refuses (which the reply then reports).
        auto node = structure ? std::move(structure->node) : std::nullopt;
        socketManager_->sendResponse(
            AdminCommandResponse::structure(std::move(node), identifier(), subtype()).json(), *this);
        return;
    }
    // The structure's text goes into the reply's text as it is: a big structure is written once.
    const auto reply = AdminCommandResponse::structure(std::nullopt, identifier(), subtype());
    if (const auto text = objectTextWithMember(reply.json(), "structure", structure->listText))
        socketManager_->sendResponseText(*text, *this);
    else // never for this reply; the reply without the structure at worst
        socketManager_->sendResponse(reply.json(), *this);
}

} // namespace velmora
