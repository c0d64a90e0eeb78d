#pragma once

#include "viewtree/selection/XMLSelectionResult.h"

#include <memory>

class UIView;

namespace velmora {

class SelectorsModel;

// The element the selectors find under view, looked up on a converter of its own so that lookups
// never disturb the inspection commands' selection. Throws SocketCmdException(syntaxError) for an
// invalid XPath; a result without an element object means nothing was found.
XMLSelectionResult findElement(const SelectorsModel& with, const std::shared_ptr<UIView>& view);

} // namespace velmora
