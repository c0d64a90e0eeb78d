#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// Levels compare by their values; as a required level, suppressAll lets no call through.
enum class LogLevel : int { debug = 0, verbose = 1, info = 2, warning = 3, error = 4, suppressAll = 5 };

// The mark a console line starts with, e.g. "[💬]" for debug.
std::string_view levelMark(LogLevel level);

// The level of an integer from 0 to 5; any other integer gives none.
std::optional<LogLevel> logLevelFromInteger(int value);

} // namespace velmora
