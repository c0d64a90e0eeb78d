#pragma once

#include "core/JSONObject.h"

#include <cstdint>
#include <string_view>

namespace velmora {

// The integer value of payload[key], a JSON number or boolean (a fraction cut toward zero);
// throws SocketCmdException(noId) for any other value and for a number outside the signed 64-bit
// range, which has no integer value.
std::int64_t requiredIdentifier(const JSONObject& payload, std::string_view key);

} // namespace velmora
