#include "core/commands/VelmoraOperation.h"

namespace velmora {

void VelmoraOperation::changeFlag(std::atomic<bool>& flag, std::string_view key, bool value)
{
    willChangeValueForKey(key);
    flag = value;
    didChangeValueForKey(key);
}

void VelmoraOperation::setExecuting(bool executing)
{
    changeFlag(executing_, "executing", executing);
}

void VelmoraOperation::setFinished(bool finished)
{
    changeFlag(finished_, "finished", finished);
}

void VelmoraOperation::setCancelled(bool cancelled)
{
    changeFlag(cancelled_, "cancelled", cancelled);
}

void VelmoraOperation::cancel()
{
    setCancelled(true);
    VELM_LOG(LogLevel::debug, "cancelled id: " + std::to_string(identifier()));
}

} // namespace velmora
