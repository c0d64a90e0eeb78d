#include "commands/RepeatInterval.h"

namespace velmora {

std::optional<double> repeatInterval(const JSONObject& payload)
{
    if (!payload.is_object())
        return std::nullopt;
    const auto entry = payload.find("repeatInterval");
    if (entry == payload.end())
        return std::nullopt;
    if (entry->is_boolean())
        return entry->get<bool>() ? 0.001 : 0.0;
    if (entry->is_number())
        return entry->get<double>() * 0.001;
    return std::nullopt;
}

} // namespace velmora
