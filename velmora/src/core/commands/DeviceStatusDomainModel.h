#pragma once

#include "core/commands/DeviceStatus.h"
#include "core/commands/DeviceStatusWebModel.h"

#include <optional>
#include <string>

namespace velmora {

// A status to show, with the server's name when one is known.
struct DeviceStatusDomainModel {
    DeviceStatusDomainModel() = default;
    DeviceStatusDomainModel(DeviceStatus status, std::optional<std::string> serverName)
        : status(status)
        , serverName(std::move(serverName))
    {
    }
    // The status a server message asks for: hasPlannedTests when that flag is true, else the
    // status of its word; the server name unchanged.
    explicit DeviceStatusDomainModel(const DeviceStatusWebModel& webModel);

    DeviceStatus status = DeviceStatus::offline;
    std::optional<std::string> serverName;

    friend bool operator==(const DeviceStatusDomainModel&, const DeviceStatusDomainModel&) = default;
};

} // namespace velmora
