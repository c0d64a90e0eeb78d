#include "core/logging/LogLevel.h"

namespace velmora {

std::string_view levelMark(LogLevel level)
{
    switch (level) {
    case LogLevel::debug:
        return "[\U0001F4AC]";
    case LogLevel::verbose:
        return "[\U0001F52C]";
    case LogLevel::info:
        return "[\u2139\uFE0F]";
    case LogLevel::warning:
        return "[\u26A0\uFE0F]";
    case LogLevel::error:
        return "[\U0001F525]";
    case LogLevel::suppressAll:
        return "[\u274C]";
    }
    return {};
}

std::optional<LogLevel> logLevelFromInteger(int value)
{
    if (value < static_cast<int>(LogLevel::debug) || value > static_cast<int>(LogLevel::suppressAll))
        return std::nullopt;
    return static_cast<LogLevel>(value);
}

} // namespace velmora
