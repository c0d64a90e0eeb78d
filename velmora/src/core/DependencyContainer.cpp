#include "core/DependencyContainer.h"

#include "commands/SocketCommandFactory.h"
#include "core/KeyWindow.h"
#include "core/VelmoraConfigurator.h"
#include "core/ViewsDispatcher.h"
#include "core/commands/CommandManager.h"
#include "core/commands/DataGrabber.h"
#include "core/logging/SetUpLogging.h"
#include "core/network/NetworkManager.h"
#include "overlay/OverlayPresenter.h"
#include "viewtree/SuggestedElementsManager.h"
#include "viewtree/ViewConverter.h"

#include <Dispatch/Dispatch.h>
#include <Foundation/NSOperationQueue.h>
#include <UIKit/UIWindow.h>

namespace velmora {

std::shared_ptr<DependencyContainer> DependencyContainer::create()
{
    auto container = std::make_shared<DependencyContainer>(PrivateToken());
    setUpLogging();
    auto presenter = container->overlayPresenter();
    auto dispatcher = std::make_shared<ViewsDispatcher>();
    dispatcher->overlayPresenter = std::move(presenter);
    ViewsDispatcher::setShared(std::move(dispatcher));
    return container;
}

std::shared_ptr<VelmoraConfigurator> DependencyContainer::configurator()
{
    std::call_once(configuratorOnce_, [this] { configurator_ = std::make_shared<VelmoraConfigurator>(); });
    return configurator_;
}

std::shared_ptr<OverlayPresenter> DependencyContainer::overlayPresenter()
{
    std::call_once(overlayPresenterOnce_, [this] {
        std::shared_ptr<ConfigurationProvider> self = shared_from_this();
        overlayPresenter_ = std::make_shared<OverlayPresenter>(self);
    });
    return overlayPresenter_;
}

std::shared_ptr<ViewConverter> DependencyContainer::viewConverter()
{
    std::call_once(viewConverterOnce_, [this] { viewConverter_ = std::make_shared<ViewConverter>(); });
    return viewConverter_;
}

std::shared_ptr<DataGrabber> DependencyContainer::dataGrabber()
{
    std::call_once(dataGrabberOnce_, [this] {
        std::shared_ptr<UIView> window = keyWindow();
        dataGrabber_ = std::make_shared<DataGrabber>(std::move(window), weak_from_this());
    });
    return dataGrabber_;
}

std::shared_ptr<SocketCommandFactory> DependencyContainer::factory()
{
    std::call_once(factoryOnce_, [this] {
        auto converter = viewConverter();
        auto suggestions = std::make_shared<SuggestedElementsManager>();
        factory_ = std::make_shared<SocketCommandFactory>(
            weak_from_this(), weak_from_this(), std::move(converter), std::move(suggestions));
    });
    return factory_;
}

std::shared_ptr<CommandManager> DependencyContainer::commandManager()
{
    std::call_once(commandManagerOnce_, [this] {
        auto commandFactory = factory();
        auto grabber = dataGrabber();
        commandManager_ = std::make_shared<CommandManager>(
            std::move(commandFactory), weak_from_this(), std::move(grabber));
    });
    return commandManager_;
}

std::shared_ptr<NetworkManager> DependencyContainer::networkManager()
{
    std::call_once(networkManagerOnce_, [this] {
        auto config = configurator()->config();
        auto manager = commandManager();
        networkManager_ = std::make_shared<NetworkManager>(config, std::move(manager));
        std::scoped_lock lock(networkManagerMutex_);
        createdNetworkManager_ = networkManager_;
    });
    return networkManager_;
}

std::shared_ptr<NetworkManager> DependencyContainer::existingNetworkManager() const
{
    std::scoped_lock lock(networkManagerMutex_);
    return createdNetworkManager_;
}

std::shared_ptr<SocketsProtocol> DependencyContainer::socketsManager()
{
    std::call_once(socketsManagerOnce_, [this] { socketsManager_ = networkManager(); });
    return socketsManager_;
}

void DependencyContainer::sendResponse(const JSONObject& json, const SocketCommandProtocol& sender)
{
    socketsManager()->sendResponse(json, sender);
}

void DependencyContainer::emit(const std::string& socket, const JSONObject& payload)
{
    socketsManager()->emit(socket, payload);
}

void DependencyContainer::emitMessage(const std::string& socket, const std::string& message)
{
    socketsManager()->emitMessage(socket, message);
}

bool DependencyContainer::isPresented()
{
    return overlayPresenter()->isPresented();
}

void DependencyContainer::presentOverlay()
{
    overlayPresenter()->presentOverlay();
}

void DependencyContainer::removeOverlay()
{
    overlayPresenter()->removeOverlay();
}

CGPoint DependencyContainer::pointerPosition()
{
    return overlayPresenter()->pointerPosition();
}

void DependencyContainer::movePointer(CGPoint to)
{
    overlayPresenter()->movePointer(to);
}

void DependencyContainer::showSelection(const ReflectedViewInfo& selection, bool movePointer)
{
    overlayPresenter()->showSelection(selection, movePointer);
}

void DependencyContainer::hideSelection()
{
    overlayPresenter()->hideSelection();
}

void DependencyContainer::showElementNotFound()
{
    overlayPresenter()->showElementNotFound();
}

void DependencyContainer::showPreview(const PreviewDataModel& preview, const ReflectedViewInfo& selection)
{
    overlayPresenter()->showPreview(preview, selection);
}

void DependencyContainer::showTestResult(TestSummaryResultType result)
{
    overlayPresenter()->showTestResult(result);
}

void DependencyContainer::showDeviceStatus(const DeviceStatusDomainModel& status)
{
    dispatch_async(dispatch_get_main_queue(), [weakSelf = weak_from_this(), status] {
        auto self = weakSelf.lock();
        if (!self)
            return;
        // Waiting repeat copies are not in the queue and go on.
        if (status.status == DeviceStatus::offline)
            self->dataGrabber()->queue().cancelAllOperations();
        self->overlayPresenter()->showDeviceStatus(status);
    });
}

void DependencyContainer::showStatusBadge()
{
    overlayPresenter()->showStatusBadge();
}

void DependencyContainer::showSuggestions(const std::vector<ReflectedViewInfo>& suggestions)
{
    overlayPresenter()->showSuggestions(suggestions);
}

} // namespace velmora
