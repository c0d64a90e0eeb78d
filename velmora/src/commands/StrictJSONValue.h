#pragma once

#include "core/JSONObject.h"

#include <cstdint>
#include <optional>

namespace velmora {

// value as a whole number that fits 64 bits (7 and 7.0, not 7.5, true or "7"); none otherwise.
std::optional<std::int64_t> strictInteger(const JSONObject& value);

} // namespace velmora
