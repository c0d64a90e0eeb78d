#include "core/logging/Loggable.h"

#include "core/logging/Logger.h"

#include <typeinfo>

namespace velmora {

void Loggable::log(
    LogLevel level, const char* file, const char* function, int line, const LogMessage& message) const
{
    log(level, defaultLoggingTag(), file, function, line, message);
}

void Loggable::log(LogLevel level, LogTag tag, const char* file, const char* function, int line,
    const LogMessage& message) const
{
    Logger::shared()->log(level, tag, LogCaller {&typeid(*this), {}}, file, function, line, message);
}

} // namespace velmora
