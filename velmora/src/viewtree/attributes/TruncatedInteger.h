#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

// value cut toward zero to a 64-bit integer, where a plain conversion would be undefined: NaN
// gives 0, and values beyond the range saturate at its ends. Any thread.
constexpr std::int64_t truncatedInteger(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9223372036854775808.0; // 2^63, the first value past the range
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

} // namespace velmora
