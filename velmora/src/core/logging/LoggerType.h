#pragma once

#include "core/logging/LogLevel.h"
#include "core/logging/LogMessage.h"

#include <memory>
#include <string_view>

namespace velmora {

class FileWriter;

// A destination of log calls.
class LoggerType {
public:
    virtual ~LoggerType() = default;
    virtual void write(
        LogLevel level, std::string_view file, std::string_view function, int line, const LogMessage& message)
        = 0;
    virtual void setFileWriter(std::shared_ptr<FileWriter> fileWriter) = 0;
};

} // namespace velmora
