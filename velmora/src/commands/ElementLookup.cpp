#include "commands/ElementLookup.h"

#include "core/commands/SocketCmdError.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/xpath/SelectorsModel.h"

namespace velmora {

XMLSelectionResult findElement(const SelectorsModel& with, const std::shared_ptr<UIView>& view)
{
    ViewConverter converter;
    auto result = converter.selectElement(with.xPath(), view, with.xPathReturnIdx());
    if (result.errorCode == XMLAdapterError::invalidXPath)
        throw SocketCmdException(SocketCmdError::syntaxError);
    return result;
}

} // namespace velmora
