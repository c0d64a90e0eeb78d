#include "core/logging/Logger.h"

#include "core/SharedSlot.h"
#include "core/logging/DiskStream.h"
#include "core/logging/LoggerType.h"

#include <Foundation/NoDestructor.h>
#include <ObjC/TypeName.h>

namespace velmora {

static SharedSlot<Logger>& sharedLogger()
{
    static NoDestructor<SharedSlot<Logger>> slot(std::make_shared<Logger>());
    return *slot;
}

std::shared_ptr<Logger> Logger::shared()
{
    return sharedLogger().get();
}

void Logger::setShared(std::shared_ptr<Logger> logger)
{
    sharedLogger().replace(std::move(logger));
}

bool Logger::isDisabled(LogTag tag, const LogCaller& caller) const
{
    std::scoped_lock lock(mutex_);
    if (disabledSymbols_.empty())
        return false;
    const std::string typeName = caller.type ? unqualifiedTypeName(*caller.type) : std::string(caller.name);
    return disabledSymbols_.count(typeName) || disabledSymbols_.count(std::string(rawValue(tag)));
}

void Logger::log(LogLevel level, LogTag tag, const LogCaller& caller, std::string_view file,
    std::string_view function, int line, const LogMessage& message) const
{
    if (isDisabled(tag, caller))
        return;
    const auto destination = activeLogger();
    if (!destination)
        return;
    destination->write(level, file, function, line, message);
}

void Logger::attach(std::shared_ptr<DiskStream> diskStream)
{
    std::shared_ptr<LoggerType> destination;
    std::shared_ptr<DiskStream> previous;
    {
        std::scoped_lock lock(mutex_);
        previous = std::exchange(diskStreamLogger_, diskStream);
        destination = activeLogger_;
    }
    if (destination)
        destination->setFileWriter(std::move(diskStream));
}

void Logger::setActiveLogger(std::shared_ptr<LoggerType> logger)
{
    std::scoped_lock lock(mutex_);
    activeLogger_ = std::move(logger);
}

std::shared_ptr<LoggerType> Logger::activeLogger() const
{
    std::scoped_lock lock(mutex_);
    return activeLogger_;
}

std::shared_ptr<DiskStream> Logger::diskStreamLogger() const
{
    std::scoped_lock lock(mutex_);
    return diskStreamLogger_;
}

std::shared_ptr<DiskStream> Logger::sharedDiskStream()
{
    const auto logger = shared();
    return logger ? logger->diskStreamLogger() : nullptr;
}

void Logger::addDisabledSymbol(std::string symbol)
{
    std::scoped_lock lock(mutex_);
    disabledSymbols_.insert(std::move(symbol));
}

std::set<std::string> Logger::disabledSymbols() const
{
    std::scoped_lock lock(mutex_);
    return disabledSymbols_;
}

} // namespace velmora
