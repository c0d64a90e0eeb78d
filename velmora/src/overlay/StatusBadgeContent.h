#pragma once

#include "core/commands/DeviceStatus.h"

#include <memory>
#include <string>

class UIImage;

namespace velmora {

// The localized text the status badge shows for a status; newDevice and ready share one. Any
// thread.
const std::string& badgeText(DeviceStatus status);

// The status badge's icon for a status: the framework bundle's "refresh-green" for
// hasPlannedTests, none for every other status (and when the image is missing). Any thread.
std::shared_ptr<UIImage> badgeIcon(DeviceStatus status);

} // namespace velmora
