/*
 * Maps each device status to one of three fixed colours with a single switch that keeps no state.
 */
#include "overlay/BadgeColor.h"

#include "overlay/StyleColor.h"

#include <UIKit/UIColor.h>

namespace velmora {

std::shared_ptr<UIColor> badgeColor(DeviceStatus status)
{
    switch (status) {
    case DeviceStatus::ready:
    case DeviceStatus::screensaver:
    case DeviceStatus::testing:
    case DeviceStatus::connected:
    case DeviceStatus::hasPlannedTests:
        return colorWithRGB(0x54BD61); // 84, 189, 97
    case DeviceStatus::offline:
    case DeviceStatus::controllerNotConnected:
    case DeviceStatus::disabled:
    case DeviceStatus::quillboxOffline:
        return colorWithRGB(0xEC7270); // 236, 114, 112
    case DeviceStatus::connecting:
    case DeviceStatus::newDevice:
        // Leaves the switch for the grey below, which also serves a value outside the enumerators.
        // Without a default label, compilers can warn about an unhandled status.
        break;
    }
    return colorWithRGB(0x69778B); // 105, 119, 139
}

} // namespace velmora
