#include "velmora/Velmora.h"

#include "DependencyContainer.h"
#include "core/network/NetworkManager.h"
#include "core/network/WebSocketManager.h"

#include <Foundation/NSProcessInfo.h>
#include <Foundation/NoDestructor.h>

namespace velmora {

std::shared_ptr<VelmoraLauncher> VelmoraLauncher::instance()
{
    static NoDestructor<std::shared_ptr<VelmoraLauncher>> launcher(
        std::make_shared<VelmoraLauncher>(PrivateToken()));
    return *launcher;
}

VelmoraLauncher::VelmoraLauncher(PrivateToken)
    : dependecyContainer_(DependencyContainer::create())
{
}

VelmoraLauncher::VelmoraLauncher(PrivateToken, std::shared_ptr<DependencyContainer> container)
    : dependecyContainer_(std::move(container))
{
}

void VelmoraLauncher::start()
{
    if (NSProcessInfo::processInfo().environmentValue("velmora") != "true")
        return;
    if (isRunning_)
        return;
    swizzle();
    dependecyContainer_->networkManager()->start();
    isRunning_ = true;
}

void VelmoraLauncher::stop()
{
    if (!isRunning_)
        return;
    if (const auto network = dependecyContainer_->existingNetworkManager()) {
        if (const auto& socket = network->socketManager())
            socket->disconnect();
    }
    isRunning_ = false;
    const auto& presenter = dependecyContainer_->overlayPresenter();
    // The presenter reads it on the main thread.
    if (presenter->isPresented())
        presenter->removeOverlay();
}

} // namespace velmora
