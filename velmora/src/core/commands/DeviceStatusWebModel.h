#pragma once

#include "core/commands/DeviceStatusOption.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The payload of a "deviceStatus" message.
struct DeviceStatusWebModel {
    std::optional<bool> hasPlannedTests;
    // Read from the message, used nowhere.
    std::optional<bool> isRunningTest;
    DeviceStatusOption type = DeviceStatusOption::any;
    std::optional<std::string> serverName;

    // Strict decoding of the payload's bytes: an object whose "type" is one of the words,
    // "hasPlannedTests" and "isRunningTest" booleans or null, "serverName" a string or null;
    // other keys are ignored. None for anything else.
    static std::optional<DeviceStatusWebModel> decode(std::string_view data);
};

} // namespace velmora
