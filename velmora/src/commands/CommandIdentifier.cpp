#include "commands/CommandIdentifier.h"

#include "core/commands/SocketCmdError.h"

#include <Foundation/JSONNumbers.h>

namespace velmora {

std::int64_t requiredIdentifier(const JSONObject& payload, std::string_view key)
{
    if (payload.is_object()) {
        const auto entry = payload.find(key);
        if (entry != payload.end())
            if (const auto identifier = truncatedIntegerValue(*entry))
                return *identifier;
    }
    throw SocketCmdException(SocketCmdError::noId);
}

} // namespace velmora
