#pragma once

#include "core/commands/DeviceStatus.h"

#include <optional>
#include <string>

namespace velmora {

// A status to show, with the server's name when one is known.
struct DeviceStatusDomainModel {
    DeviceStatus status = DeviceStatus::offline;
    std::optional<std::string> serverName;

    friend bool operator==(const DeviceStatusDomainModel&, const DeviceStatusDomainModel&) = default;
};

} // namespace velmora
