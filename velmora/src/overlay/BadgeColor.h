#pragma once

#include "core/commands/DeviceStatus.h"

#include <memory>

class UIColor;

namespace velmora {

// The badge's colour for a status: green for the working ones, red for the failing ones, grey
// for those on their way. Any thread.
std::shared_ptr<UIColor> badgeColor(DeviceStatus status);

} // namespace velmora
