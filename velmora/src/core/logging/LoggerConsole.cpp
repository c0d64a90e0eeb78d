#include "core/logging/LoggerConsole.h"

#include "core/logging/FileWriter.h"

#include <Foundation/NSDate.h>
#include <Foundation/NSLog.h>

#include <cmath>

namespace velmora {

// Set while this thread hands an entry to the file writer. A failing writer reports its
// failure with a log call of its own; that report still reaches the system log but is not handed
// back to the writer, which would fail again without end.
static thread_local bool writingToFile = false;

LoggerConsole::LoggerConsole(LogLevel requiredLevel)
    : requiredLevel_(requiredLevel)
{
}

std::string LoggerConsole::consoleLine(
    LogLevel level, std::string_view file, std::string_view function, int line, std::string_view message)
{
    const auto slash = file.rfind('/');
    const std::string_view fileName = slash == std::string_view::npos ? file : file.substr(slash + 1);
    std::string text;
    text.reserve(message.size() + function.size() + fileName.size() + 40);
    text += levelMark(level);
    text += " VELMLoger ";
    text += fileName;
    text += '[';
    text += std::to_string(line);
    text += "]: ";
    text += function;
    text += " -> ";
    text += message;
    return text;
}

std::string LoggerConsole::dateText()
{
    const NSDate now = NSDate::date();
    const double second = std::floor(now.timeIntervalSince1970());
    {
        std::scoped_lock lock(dateMutex_);
        if (second == dateSecond_)
            return dateText_;
    }
    std::call_once(dateFormatterOnce_, [this] { dateFormatter_.setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ"); });
    std::string text = dateFormatter_.stringFromDate(now);
    std::scoped_lock lock(dateMutex_);
    dateSecond_ = second;
    dateText_ = text;
    return text;
}

void LoggerConsole::write(
    LogLevel level, std::string_view file, std::string_view function, int line, const LogMessage& message)
{
    if (static_cast<int>(requiredLevel_) > static_cast<int>(level))
        return;
    const std::string consoleText
        = consoleLine(level, file, function, line, message ? message() : std::string());
    NSLog(consoleText);

    std::shared_ptr<FileWriter> fileWriter;
    {
        std::scoped_lock lock(mutex_);
        fileWriter = fileWriter_;
    }
    if (!fileWriter || writingToFile)
        return;
    writingToFile = true;
    fileWriter->write("\n" + dateText() + ":" + consoleText);
    writingToFile = false;
}

void LoggerConsole::setFileWriter(std::shared_ptr<FileWriter> fileWriter)
{
    std::scoped_lock lock(mutex_);
    fileWriter_ = std::move(fileWriter);
}

} // namespace velmora
