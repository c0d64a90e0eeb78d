#include "core/commands/ErrorResponse.h"

#include <string>

namespace velmora {

JSONObject errorResponse(SocketCmdError error, std::int64_t uid, const std::optional<JSONObject>& extra)
{
    JSONObject reply = JSONObject::object();
    reply["errorType"] = std::string(errorTypeText(error));
    reply["uid"] = uid;
    if (extra && extra->is_object()) {
        for (const auto& [key, value] : extra->items())
            reply[key] = value;
    }
    return reply;
}

} // namespace velmora
