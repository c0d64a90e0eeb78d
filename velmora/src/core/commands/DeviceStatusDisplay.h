#pragma once

#include "core/commands/DeviceStatus.h"

#include <memory>
#include <string>

class UIImage;

namespace velmora {

// The localized text the badge shows for a status; newDevice and ready share one. Any thread.
const std::string& text(DeviceStatus status);

// The badge's icon for a status: the framework bundle's "refresh-green" for hasPlannedTests,
// none for every other status (and when the image is missing). Any thread.
std::shared_ptr<UIImage> icon(DeviceStatus status);

} // namespace velmora
