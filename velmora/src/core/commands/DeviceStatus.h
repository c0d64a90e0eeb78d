#pragma once

namespace velmora {

// The statuses the overlay's badge shows.
enum class DeviceStatus {
    offline,
    connecting,
    controllerNotConnected,
    disabled,
    newDevice,
    ready,
    screensaver,
    testing,
    connected,
    hasPlannedTests,
    quillboxOffline,
};

} // namespace velmora
