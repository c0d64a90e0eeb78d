#include "commands/TestQueryCommand.h"

#include "commands/JSONText.h"
#include "core/commands/SocketCmdError.h"

namespace velmora {

std::optional<TestQueryCommand::Subtype> TestQueryCommand::subtype(std::string_view text)
{
    if (text == "assert")
        return Subtype::assert;
    if (text == "button")
        return Subtype::button;
    if (text == "wait")
        return Subtype::wait;
    return std::nullopt;
}

TestQueryCommand::TestQueryCommand(std::shared_ptr<SocketsProtocol>, const JSONObject& params)
{
    // Known line types are refused as well: no test line is supported.
    (void)subtype(textOrEmpty(params, "type"));
    throw SocketCmdException(SocketCmdError::invalidType);
}

} // namespace velmora
