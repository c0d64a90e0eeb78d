#pragma once

#include "core/commands/DeviceStatus.h"

#include <string>

namespace velmora {

// The localized text the badge shows for a status; newDevice and ready share one. Any thread.
const std::string& text(DeviceStatus status);

} // namespace velmora
