/*
 * Turns a JSON boolean or number into a signed 64-bit integer, giving nothing for values out of
 * range or of another kind.
 */
#include "Foundation/JSONNumbers.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

std::optional<std::int64_t> truncatedIntegerValue(const nlohmann::json& value)
{
    using Limits = std::numeric_limits<std::int64_t>;
    switch (value.type()) {
    case nlohmann::json::value_t::boolean:
        return value.get<bool>() ? 1 : 0;
    case nlohmann::json::value_t::number_integer:
        return value.get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned: {
        const auto number = value.get<std::uint64_t>();
        // Tested before the cast, which would turn 2^63 into a negative number.
        if (number > static_cast<std::uint64_t>(Limits::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    case nlohmann::json::value_t::number_float: {
        // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
        const double whole = std::trunc(value.get<double>());
        // -2^63 is exact in a double and in range; 2^63 is the first value past the top.
        // NaN fails both tests.
        if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
            return std::nullopt;
        return static_cast<std::int64_t>(whole);
    }
    // Strings are not parsed, so "12" gives nothing, just like null.
    default:
        return std::nullopt;
    }
}
