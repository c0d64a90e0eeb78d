#pragma once

#include "core/logging/LoggerType.h"

#include <Foundation/NSDateFormatter.h>

#include <limits>
#include <memory>
#include <mutex>
#include <string>

namespace velmora {

// Writes each call that reaches its required level as one line to the system log, and the same
// line with the date in front to its file writer. Any thread.
class LoggerConsole final : public LoggerType {
public:
    explicit LoggerConsole(LogLevel requiredLevel);

    void write(LogLevel level, std::string_view file, std::string_view function, int line,
        const LogMessage& message) override;
    void setFileWriter(std::shared_ptr<FileWriter> fileWriter) override;

    LogLevel requiredLevel() const { return requiredLevel_; }

    // The console line: mark, " VELMLoger ", the file's last path component, "[line]: ",
    // function, " -> ", message.
    static std::string consoleLine(
        LogLevel level, std::string_view file, std::string_view function, int line, std::string_view message);

private:
    std::string dateText();

    const LogLevel requiredLevel_;

    // Guards fileWriter_.
    std::mutex mutex_;
    std::shared_ptr<FileWriter> fileWriter_;

    // Made on the first file entry and kept.
    std::once_flag dateFormatterOnce_;
    NSDateFormatter dateFormatter_;

    // Guards dateSecond_ and dateText_: the date text of the last second an entry was made
    // in. The text changes only once a second, and formatting it reads the time zone anew.
    std::mutex dateMutex_;
    double dateSecond_ = std::numeric_limits<double>::quiet_NaN();
    std::string dateText_;
};

} // namespace velmora
