#include "commands/GrabberAction.h"

#include "commands/CommandIdentifier.h"
#include "commands/ElementLookup.h"
#include "commands/RepeatInterval.h"
#include "core/commands/ErrorResponse.h"

#include <string>

namespace velmora {

namespace {

SelectorsModel selectorsOf(const JSONObject& rawData)
{
    if (rawData.is_object())
        if (const auto selector = rawData.find("selector");
            selector != rawData.end() && selector->is_object())
            return SelectorsModel(*selector);
    throw SocketCmdException(SocketCmdError::invalidFeedData);
}

} // namespace

GrabberAction::GrabberAction(const JSONObject& rawData, GrabberActionType action)
    : GrabberAction(selectorsOf(rawData), action)
{
    setIdentifier(requiredIdentifier(rawData, "uid"));
    setInterval(repeatInterval(rawData));
}

GrabberAction::GrabberAction(SelectorsModel model, GrabberActionType action)
    : model_(std::move(model))
    , action_(action)
{
    setType(CommandType::dataGrabber);
}

std::optional<SocketCmdError> GrabberAction::errorCode() const
{
    std::lock_guard lock(outcomeMutex_);
    return errorCode_;
}

JSONObject GrabberAction::response() const
{
    std::lock_guard lock(outcomeMutex_);
    return response_;
}

std::shared_ptr<DataGrabberCommand> GrabberAction::copyCommand() const
{
    auto copy = std::shared_ptr<GrabberAction>(new GrabberAction(model_, action_));
    copy->setIdentifier(identifier());
    copy->setInterval(interval());
    return copy;
}

void GrabberAction::start()
{
    VELM_LOG(LogLevel::debug, "(id " + std::to_string(identifier()) + ")");
    if (!isCancelled()) {
        bool found = false;
        std::optional<SocketCmdError> error;
        JSONObject reply;
        try {
            const auto result = findElement(model_, view());
            if (result.elementJSON) {
                found = !result.elementJSON->empty();
                reply = action_ == GrabberActionType::getProperties
                    ? JSONObject {{"elementProps", *result.elementJSON}, {"uid", identifier()}}
                    : JSONObject {{"elementExists", found}, {"uid", identifier()}};
            } else {
                reply = JSONObject {{"elementExists", false}, {"uid", identifier()}};
            }
        } catch (const SocketCmdException& exception) {
            error = exception.error();
            reply = errorResponse(exception.error(), identifier());
        }
        {
            std::lock_guard lock(outcomeMutex_);
            errorCode_ = error;
            response_ = std::move(reply);
        }
        VELM_LOG(LogLevel::info, std::string("Does Element exist: ") + (found ? "true" : "false") + ")");
    }
    setFinished(true);
}

} // namespace velmora
