#pragma once

#include "core/JSONObject.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The integer value of a JSON number or boolean (true is 1), a fraction cut toward zero. None for
// any other value and for a number outside the signed 64-bit range, which has no integer value.
std::optional<std::int64_t> integerValue(const JSONObject& value);

// The integer value of payload[key]; throws SocketCmdException(noId) when it has none.
std::int64_t requiredIdentifier(const JSONObject& payload, std::string_view key);

} // namespace velmora
