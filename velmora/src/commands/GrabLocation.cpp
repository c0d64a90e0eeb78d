#include "commands/GrabLocation.h"

#include "commands/CommandIdentifier.h"
#include "commands/RepeatInterval.h"
#include "viewtree/controllers/UIView+Location.h"

#include <string>

namespace velmora {

GrabLocation::GrabLocation(const JSONObject& data)
{
    setType(CommandType::dataGrabber);
    setIdentifier(requiredIdentifier(data, "uid"));
    setInterval(repeatInterval(data));
}

JSONObject GrabLocation::response() const
{
    std::lock_guard lock(responseMutex_);
    return response_;
}

std::shared_ptr<DataGrabberCommand> GrabLocation::copyCommand() const
{
    auto copy = std::shared_ptr<GrabLocation>(new GrabLocation());
    copy->setIdentifier(identifier());
    copy->setInterval(interval());
    return copy;
}

void GrabLocation::start()
{
    VELM_LOG(LogLevel::debug, "(id " + std::to_string(identifier()) + ")");
    if (isCancelled()) {
        setFinished(true);
        return;
    }
    setExecuting(true);
    // Without a view the reply still names its request, so that the server can match it.
    const auto root = view();
    const auto location = root ? currentLocation(root).value_or("") : std::string();
    {
        std::lock_guard lock(responseMutex_);
        response_ = JSONObject {{"location", location}, {"uid", identifier()}};
    }
    setExecuting(false);
    setFinished(true);
}

} // namespace velmora
