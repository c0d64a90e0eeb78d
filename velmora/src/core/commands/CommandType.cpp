#include "core/commands/CommandType.h"

namespace velmora {

const std::map<CommandType, std::string>& responseEventNames()
{
    static const std::map<CommandType, std::string> names {
        {CommandType::admin, "passToAdmin"},
        {CommandType::dataGrabber, "dataGrabber"},
        {CommandType::testQuery, "testQueryResponse"},
    };
    return names;
}

std::string replyEventName(CommandType type)
{
    const auto& names = responseEventNames();
    if (const auto found = names.find(type); found != names.end())
        return found->second;
    return std::string(rawValue(type));
}

} // namespace velmora
