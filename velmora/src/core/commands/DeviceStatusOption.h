#pragma once

#include "core/RawValue.h"

#include <array>
#include <utility>

namespace velmora {

// The server's words for the device's state.
enum class DeviceStatusOption {
    any,
    initing,
    restarting,
    controllerNotConnected,
    quillboxOffline,
    disabled,
    newDevice,
    ready,
    screensaver,
    testing,
    userTV,
};

template <> struct RawValues<DeviceStatusOption> {
    static constexpr std::array<std::pair<DeviceStatusOption, std::string_view>, 11> table {{
        {DeviceStatusOption::any, "ANY"},
        {DeviceStatusOption::initing, "INIT"},
        {DeviceStatusOption::restarting, "RESTARTING"},
        {DeviceStatusOption::controllerNotConnected, "CONTROLLER_NOT_CONNECTED"},
        {DeviceStatusOption::quillboxOffline, "QUILLBOX_OFFLINE"},
        {DeviceStatusOption::disabled, "DISABLED"},
        {DeviceStatusOption::newDevice, "NEW_DEVICE"},
        {DeviceStatusOption::ready, "READY"},
        {DeviceStatusOption::screensaver, "SCREENSAVER"},
        {DeviceStatusOption::testing, "TESTING"},
        {DeviceStatusOption::userTV, "USER_TV"},
    }};
};

} // namespace velmora
