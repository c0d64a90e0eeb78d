/*
 * Maps a device status to the text and icon of the badge through two separate lookups that share
 * no state, so a new status has to be considered in both.
 */
#include "overlay/StatusBadgeContent.h"

#include "core/FrameworkBundle.h"
#include "overlay/LocalizedTexts.h"

#include <UIKit/UIImage.h>

namespace velmora {

const std::string& badgeText(DeviceStatus status)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point at a
    // status added without a text.
    switch (status) {
    case DeviceStatus::offline:
        return LocalizedTexts::offline();
    case DeviceStatus::connecting:
        return LocalizedTexts::connecting();
    case DeviceStatus::controllerNotConnected:
        return LocalizedTexts::controllerOffline();
    case DeviceStatus::disabled:
        return LocalizedTexts::disabled();
    case DeviceStatus::newDevice:
    case DeviceStatus::ready:
        return LocalizedTexts::ready();
    case DeviceStatus::screensaver:
        return LocalizedTexts::presentation();
    case DeviceStatus::testing:
        return LocalizedTexts::inProgress();
    case DeviceStatus::connected:
        return LocalizedTexts::connected();
    case DeviceStatus::hasPlannedTests:
        return LocalizedTexts::inUse();
    case DeviceStatus::quillboxOffline:
        return LocalizedTexts::quillboxOffline();
    }
    // Reached only by a value outside the listed enumerators, which then reads as offline.
    return LocalizedTexts::offline();
}

std::shared_ptr<UIImage> badgeIcon(DeviceStatus status)
{
    if (status != DeviceStatus::hasPlannedTests)
        return nullptr;
    return UIImage::imageNamed("refresh-green", frameworkBundle());
}

} // namespace velmora
