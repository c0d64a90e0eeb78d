#include "core/commands/DeviceStatusCommand.h"

#include "core/commands/CommandManager.h"
#include "core/commands/SocketCmdError.h"
#include "core/presenter/OverlayPresenterProtocol.h"

namespace velmora {

DeviceStatusCommand::DeviceStatusCommand(
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, std::string_view rawData)
    : overlayPresenter_(std::move(overlayPresenter))
{
    setType(CommandType::deviceStatus);
    const auto webModel = DeviceStatusWebModel::decode(rawData);
    if (!webModel)
        throw SocketCmdException(SocketCmdError::invalidType);
    statusModel_ = DeviceStatusDomainModel(*webModel);
}

DeviceStatusCommand::DeviceStatusCommand(
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, DeviceStatus status)
    : overlayPresenter_(std::move(overlayPresenter))
    , statusModel_(DeviceStatusDomainModel(status, std::nullopt))
{
    setType(CommandType::deviceStatus);
}

void DeviceStatusCommand::start()
{
    if (statusModel_ && overlayPresenter_)
        overlayPresenter_->showDeviceStatus(*statusModel_);
    setFinished(true);
}

void reportDeviceStatus(CommandManager& commandManager,
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, DeviceStatus status)
{
    commandManager.dispatch(std::make_shared<DeviceStatusCommand>(std::move(overlayPresenter), status));
}

} // namespace velmora
