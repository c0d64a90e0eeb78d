#include "core/commands/DeviceStatusDomainModel.h"

namespace velmora {

static DeviceStatus statusOfWord(DeviceStatusOption word)
{
    switch (word) {
    case DeviceStatusOption::any:
    case DeviceStatusOption::initing:
    case DeviceStatusOption::restarting:
    case DeviceStatusOption::userTV:
        return DeviceStatus::connected;
    case DeviceStatusOption::controllerNotConnected:
        return DeviceStatus::controllerNotConnected;
    case DeviceStatusOption::quillboxOffline:
        return DeviceStatus::quillboxOffline;
    case DeviceStatusOption::disabled:
        return DeviceStatus::disabled;
    case DeviceStatusOption::newDevice:
        return DeviceStatus::newDevice;
    case DeviceStatusOption::ready:
        return DeviceStatus::ready;
    case DeviceStatusOption::screensaver:
        return DeviceStatus::screensaver;
    case DeviceStatusOption::testing:
        return DeviceStatus::testing;
    }
    return DeviceStatus::connected;
}

DeviceStatusDomainModel::DeviceStatusDomainModel(const DeviceStatusWebModel& webModel)
    : status(webModel.hasPlannedTests.value_or(false) ? DeviceStatus::hasPlannedTests
                                                      : statusOfWord(webModel.type))
    , serverName(webModel.serverName)
{
}

} // namespace velmora
