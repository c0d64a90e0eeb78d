#pragma once

#include "core/commands/DeviceStatus.h"
#include "core/commands/DeviceStatusDomainModel.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>
#include <optional>
#include <string_view>

namespace velmora {

class CommandManager;
class OverlayPresenterProtocol;

// Shows a device status in the overlay's badge, from a server message or from the agent's own
// connection handling. Runs on the serial queue; the display itself comes later, on main.
class DeviceStatusCommand final : public VelmoraOperation {
public:
    // From a "deviceStatus" payload; throws SocketCmdException(invalidType) when it does not decode.
    DeviceStatusCommand(std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, std::string_view rawData);
    // One of the agent's own statuses, with no server name.
    DeviceStatusCommand(std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, DeviceStatus status);

    const std::optional<DeviceStatusDomainModel>& statusModel() const { return statusModel_; }
    // Whether its run will have the status offline shown.
    bool showsOffline() const
    {
        return overlayPresenter_ && statusModel_ && statusModel_->status == DeviceStatus::offline;
    }

    void start() override;

private:
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter_;
    std::optional<DeviceStatusDomainModel> statusModel_;
};

// Queues one of the agent's own statuses on the command manager's serial queue, to be shown by
// overlayPresenter (the container, which every command is given as its presenter).
void reportDeviceStatus(CommandManager& commandManager,
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, DeviceStatus status);

} // namespace velmora
