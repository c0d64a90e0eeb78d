#pragma once

#include <cstdint>
#include <limits>

namespace velmora {

// The not-found integer: the "uid" of error replies that have no request identifier to quote,
// and the selection's unset and not-found offsets. A sentinel, never a number to compute with.
constexpr std::int64_t NotFound = std::numeric_limits<std::int64_t>::max();

} // namespace velmora
