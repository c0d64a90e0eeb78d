#include "commands/ElementLookup.h"

#include "core/commands/SocketCmdError.h"
#include "viewtree/SelectorsModel.h"
#include "viewtree/ViewConverter.h"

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
