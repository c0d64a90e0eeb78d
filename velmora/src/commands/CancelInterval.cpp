#include "commands/CancelInterval.h"

namespace velmora {

std::shared_ptr<DataGrabberCommand> CancelInterval::copyCommand() const
{
    auto copy = std::make_shared<CancelInterval>();
    copy->setIdentifier(identifier());
    return copy;
}

} // namespace velmora
