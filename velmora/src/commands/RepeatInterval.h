#pragma once

#include "core/JSONObject.h"

#include <optional>

namespace velmora {

// The request's "repeatInterval" (milliseconds, a JSON number or boolean) in seconds; none for a
// missing entry or one of another kind, so that the command runs once.
std::optional<double> repeatInterval(const JSONObject& payload);

} // namespace velmora
