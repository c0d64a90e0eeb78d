#pragma once

#include "core/logging/LogLevel.h"
#include "core/logging/LogMessage.h"
#include "core/logging/LogTag.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

namespace velmora {

class DiskStream;
class LoggerType;

// Who made a log call: a type whose name is worked out only when it is needed, or a name given
// by a caller that is still being constructed.
struct LogCaller {
    const std::type_info* type = nullptr;
    std::string_view name;
};

// The shared logger: drops the calls of disabled type names and tags, hands the rest to its one
// destination, and holds the disk stream for the dump writers. Any thread.
class Logger {
public:
    // The process-wide logger; an empty one (which writes nothing) until setUpLogging().
    static std::shared_ptr<Logger> shared();
    static void setShared(std::shared_ptr<Logger> logger);

    void log(LogLevel level, LogTag tag, const LogCaller& caller, std::string_view file,
        std::string_view function, int line, const LogMessage& message) const;

    // The disk stream becomes the dump writers' target and the destination's file writer.
    void attach(std::shared_ptr<DiskStream> diskStream);
    void setActiveLogger(std::shared_ptr<LoggerType> logger);
    std::shared_ptr<LoggerType> activeLogger() const;
    std::shared_ptr<DiskStream> diskStreamLogger() const;
    // The shared logger's disk stream; none when no stream is attached.
    static std::shared_ptr<DiskStream> sharedDiskStream();

    // Type names and tag texts whose calls are dropped.
    void addDisabledSymbol(std::string symbol);
    std::set<std::string> disabledSymbols() const;

private:
    bool isDisabled(LogTag tag, const LogCaller& caller) const;

    // Guards activeLogger_, diskStreamLogger_ and disabledSymbols_.
    mutable std::mutex mutex_;
    std::shared_ptr<LoggerType> activeLogger_;
    std::shared_ptr<DiskStream> diskStreamLogger_;
    std::set<std::string> disabledSymbols_;
};

} // namespace velmora

// For calls made by a type that cannot use its own identity yet (while it is constructed), or by
// free functions: the caller names its type and tag.
#define VELM_LOG_AS(typeName, tag, level, message)                                                           \
    ::velmora::Logger::shared()->log((level), (tag), ::velmora::LogCaller {nullptr, (typeName)}, __FILE__,   \
        __func__, __LINE__, [&]() -> std::string { return (message); })
