#include "commands/CommandIdentifier.h"

#include "core/commands/SocketCmdError.h"
#include "viewtree/TruncatedInteger.h"

#include <cmath>
#include <limits>

namespace velmora {

std::optional<std::int64_t> integerValue(const JSONObject& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (!std::isfinite(number) || number >= limit || number < -limit)
            return std::nullopt;
        return truncatedInteger(number);
    }
    return std::nullopt;
}

std::int64_t requiredIdentifier(const JSONObject& payload, std::string_view key)
{
    if (payload.is_object()) {
        const auto entry = payload.find(key);
        if (entry != payload.end())
            if (const auto identifier = integerValue(*entry))
                return *identifier;
    }
    throw SocketCmdException(SocketCmdError::noId);
}

} // namespace velmora
