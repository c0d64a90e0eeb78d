#pragma once

#include "core/JSONObject.h"
#include "core/commands/SocketCmdError.h"

#include <cstdint>
#include <optional>

namespace velmora {

// The error reply {"errorType", "uid"}, then the entries of extra, which replace entries of the
// same key. Pure; any thread.
JSONObject errorResponse(
    SocketCmdError error, std::int64_t uid, const std::optional<JSONObject>& extra = std::nullopt);

} // namespace velmora
