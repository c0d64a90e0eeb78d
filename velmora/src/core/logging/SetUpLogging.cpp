#include "core/logging/SetUpLogging.h"

#include "core/logging/DiskStream.h"
#include "core/logging/Logger.h"
#include "core/logging/LoggerConsole.h"

#include <memory>

namespace velmora {

void setUpLogging()
{
    auto logger = std::make_shared<Logger>();
    logger->setActiveLogger(std::make_shared<LoggerConsole>(LogLevel::debug));
    auto diskStream = std::make_shared<DiskStream>(LogTag::interactor, LogLevel::debug);
    // Failures here are logged through the logger of this moment, the empty one at the first
    // set-up, so they leave no trace.
    diskStream->removeFolders();
    diskStream->createFolders();
    logger->attach(std::move(diskStream));
    Logger::setShared(std::move(logger));
}

} // namespace velmora
