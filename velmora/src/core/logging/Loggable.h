#pragma once

#include "core/logging/LogLevel.h"
#include "core/logging/LogMessage.h"
#include "core/logging/LogTag.h"

#include <string>

namespace velmora {

// The capability of every type that logs: its calls carry its default tag and its dynamic type's
// name. Log with VELM_LOG(level, message) from its members.
class Loggable {
public:
    virtual LogTag defaultLoggingTag() const = 0;

    void log(
        LogLevel level, const char* file, const char* function, int line, const LogMessage& message) const;
    void log(LogLevel level, LogTag tag, const char* file, const char* function, int line,
        const LogMessage& message) const;

protected:
    ~Loggable() = default;
};

} // namespace velmora

// The message expression is evaluated only when the call is written.
#define VELM_LOG(level, message)                                                                             \
    this->log((level), __FILE__, __func__, __LINE__, [&]() -> std::string { return (message); })
#define VELM_LOG_TAGGED(level, tag, message)                                                                 \
    this->log((level), (tag), __FILE__, __func__, __LINE__, [&]() -> std::string { return (message); })
