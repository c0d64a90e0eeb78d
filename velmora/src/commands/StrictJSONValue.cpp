#include "commands/StrictJSONValue.h"

#include <cmath>

namespace velmora {

std::optional<std::int64_t> strictInteger(const JSONObject& value)
{
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            return std::nullopt;
        return value.get<std::int64_t>();
    }
    if (!value.is_number_float())
        return std::nullopt;
    const double number = value.get<double>();
    // -2^63 is exact as a double; 2^63 is the first value above the range.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0
        || number >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

} // namespace velmora
