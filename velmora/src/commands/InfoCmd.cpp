#include "commands/InfoCmd.h"

#include "commands/AdminCommandResponse.h"
#include "commands/CommandIdentifier.h"
#include "core/KeyWindow.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/SocketsProtocol.h"
#include "viewtree/controllers/UIView+Location.h"
#include "viewtree/selection/ViewConverter.h"

#include <UIKit/UIWindow.h>

namespace velmora {

InfoCmd::InfoCmd(std::shared_ptr<SocketsProtocol> socketManager, std::shared_ptr<ViewConverter> converter,
    const JSONObject& params)
    : converter_(std::move(converter))
    , socketManager_(std::move(socketManager))
{
    setType(CommandType::admin);
    setIdentifier(requiredIdentifier(params, "uid"));
    std::string word;
    if (const auto entry = params.find("kind"); entry != params.end() && entry->is_string())
        word = entry->get<std::string>();
    const auto kind = infoKind(word);
    if (!kind)
        throw SocketCmdException(SocketCmdError::invalidFeedData);
    kind_ = *kind;
}

JSONObject InfoCmd::reply() const
{
    const std::shared_ptr<UIView> window = keyWindow();
    if (kind_ == InfoKind::location)
        return AdminCommandResponse::value(currentLocation(window).value_or(""), identifier()).json();
    const auto result = converter_ ? converter_->selectVideoPlayer(window) : XMLSelectionResult();
    // Sent as described: the player element carries no selectors.
    return AdminCommandResponse::element(result.elementJSON.value_or(JSONObject::object()), identifier(),
        !result.elementJSON, result.totalCount)
        .json();
}

void InfoCmd::start()
{
    if (!isCancelled() && socketManager_)
        socketManager_->sendResponse(reply(), *this);
    setFinished(true);
}

} // namespace velmora
