#include "commands/DataGrabberCommandFactory.h"

#include "commands/CancelInterval.h"
#include "commands/CommandIdentifier.h"
#include "commands/GrabLocation.h"
#include "commands/GrabberAction.h"
#include "commands/SetText.h"
#include "core/commands/SocketCmdError.h"

#include <string>

namespace velmora {

namespace {

std::string grabberWord(const JSONObject& json)
{
    if (json.is_object())
        if (const auto type = json.find("type"); type != json.end() && type->is_string())
            return type->get<std::string>();
    return {};
}

} // namespace

std::shared_ptr<DataGrabberCommand> DataGrabberCommandFactory::createCommand(const JSONObject& json) const
{
    const auto word = grabberWord(json);
    if (word == "cancelInterval") {
        auto command = std::make_shared<CancelInterval>();
        command->setIdentifier(requiredIdentifier(json, "cancelInterval"));
        return command;
    }
    if (word == "location")
        return std::make_shared<GrabLocation>(json);
    if (word == "elementExists")
        return std::make_shared<GrabberAction>(json, GrabberActionType::exist);
    if (word == "elementProps")
        return std::make_shared<GrabberAction>(json, GrabberActionType::getProperties);
    if (word == "setText")
        return std::make_shared<SetText>(json);
    VELM_LOG(LogLevel::error, "can't parse grabber cmd type " + word);
    throw SocketCmdException(SocketCmdError::invalidFeedData);
}

} // namespace velmora
