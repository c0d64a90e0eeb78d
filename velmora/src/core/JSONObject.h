#pragma once

#include <nlohmann/json.hpp>

namespace velmora {

// A string-keyed dictionary of JSON values: command data and replies. Booleans stay apart
// from numbers.
using JSONObject = nlohmann::json;

} // namespace velmora
