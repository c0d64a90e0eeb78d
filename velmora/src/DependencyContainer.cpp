/*
 * Makes the agent's shared objects on first request, keeps them, and passes responses on to the
 * network manager and overlay requests to the presenter. The getters that make objects run on the
 * main thread, which is why they need no lock. The network manager is also published under a
 * mutex, so that other threads can reach it through socketsManager(). Objects that need the
 * container get a weak pointer to it, so owning them creates no cycle.
 */
#include "DependencyContainer.h"

#include "VelmoraConfigurator.h"
#include "commands/SocketCommandFactory.h"
#include "core/RunOnMainThread.h"
#include "core/ViewsDispatcher.h"
#include "core/commands/CommandManager.h"
#include "core/commands/DataGrabber.h"
#include "core/logging/SetUpLogging.h"
#include "core/network/NetworkManager.h"
#include "core/presenter/ViewHookPresenter.h"
#include "overlay/TvOsStyles.h"
#include "viewtree/attributes/UIView+UndefinedKey.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"

#include <Dispatch/Dispatch.h>
#include <Foundation/NSThread.h>
#include <UIKit/UIWindow.h>

#include <cassert>

namespace velmora {

// The order matters. The container must already be held by a shared_ptr when the presenter is
// made, because it is passed to the factory, which may call back into configurator() while
// overlayPresenter_ is still empty. The dispatcher comes last, since it takes the finished
// presenter.
std::shared_ptr<DependencyContainer> DependencyContainer::create(AgentCollaborators collaborators)
{
    assertMainThread();
    auto container = std::make_shared<DependencyContainer>(PrivateToken(), std::move(collaborators));
    setUpLogging();
    // An unknown key read of any view in the app gives no value from now on, not only the agent's.
    installUndefinedKeyOverride();
    // Making the presenter makes the configurator too: the overlay takes its style from it.
    container->overlayPresenter_ = container->collaborators_.makeOverlayPresenter(container);
    assert(container->overlayPresenter_ && "every request is forwarded to the presenter");
    // The view hooks reach the same presenter; one that takes no hook requests leaves them
    // telling nobody.
    ViewsDispatcher::setShared(std::make_shared<ViewsDispatcher>(
        std::dynamic_pointer_cast<ViewHookPresenter>(container->overlayPresenter_)));
    return container;
}

// Only stores the collaborators: weak_from_this() is still empty during construction, so the rest
// of the setup is left to create().
DependencyContainer::DependencyContainer(PrivateToken, AgentCollaborators collaborators)
    : collaborators_(std::move(collaborators))
{
}

DependencyContainer::~DependencyContainer() = default;

std::shared_ptr<VelmoraConfigurator> DependencyContainer::configurator()
{
    assertMainThread();
    if (!configurator_)
        configurator_ = std::make_shared<VelmoraConfigurator>(std::make_shared<TvOsStyles>());
    return configurator_;
}

std::shared_ptr<ViewConverter> DependencyContainer::viewConverter()
{
    assertMainThread();
    if (!viewConverter_)
        viewConverter_ = std::make_shared<ViewConverter>();
    return viewConverter_;
}

std::shared_ptr<DataGrabber> DependencyContainer::dataGrabber()
{
    assertMainThread();
    // The key window is asked for once, when the grabber is made; later calls return the same
    // grabber without asking again.
    if (!dataGrabber_)
        dataGrabber_ = std::make_shared<DataGrabber>(collaborators_.keyWindow(), weak_from_this());
    return dataGrabber_;
}

std::shared_ptr<SocketCommandFactory> DependencyContainer::factory()
{
    assertMainThread();
    if (!factory_) {
        auto converter = viewConverter();
        auto suggestions = std::make_shared<SuggestedElementsManager>();
        // The container is passed twice because it fills two of the factory's roles. The converter
        // is the one viewConverter() returns, while the suggestions manager is made just for the
        // factory.
        factory_ = std::make_shared<SocketCommandFactory>(
            weak_from_this(), weak_from_this(), std::move(converter), std::move(suggestions));
    }
    return factory_;
}

std::shared_ptr<CommandManager> DependencyContainer::commandManager()
{
    assertMainThread();
    if (!commandManager_) {
        // Making the command manager also makes the factory, the converter and the grabber if they
        // are missing. The separate statements fix that order, which function arguments would not.
        auto commandFactory = factory();
        auto grabber = dataGrabber();
        commandManager_ = std::make_shared<CommandManager>(
            std::move(commandFactory), weak_from_this(), std::move(grabber));
    }
    return commandManager_;
}

std::shared_ptr<NetworkManager> DependencyContainer::networkManager()
{
    assertMainThread();
    // Read without the lock, as networkManager_ is used on main only; other threads see
    // publishedNetworkManager_.
    if (!networkManager_) {
        auto config = configurator()->config();
        auto manager = commandManager();
        networkManager_ = std::make_shared<NetworkManager>(
            config, std::move(manager), weak_from_this(), collaborators_.makeReachability);
        // Published only once fully built, and the lock is not held during construction, which
        // runs other getters and collaborators.
        std::scoped_lock lock(publishedMutex_);
        publishedNetworkManager_ = networkManager_;
    }
    return networkManager_;
}

// Makes nothing: the result is null until networkManager() has run once. It may be called from any
// thread, and the returned copy keeps the manager alive for the caller.
std::shared_ptr<NetworkManager> DependencyContainer::existingNetworkManager() const
{
    std::scoped_lock lock(publishedMutex_);
    return publishedNetworkManager_;
}

std::shared_ptr<SocketsProtocol> DependencyContainer::socketsManager()
{
    if (auto published = existingNetworkManager())
        return published;
    // Not made yet: main makes it. No lock is held while this thread waits for main.
    return runOnMainThread([this] { return networkManager(); });
}

// Callable from any thread, like the three methods below; a call that comes before the network
// manager exists waits for main to make it.
void DependencyContainer::sendResponse(const JSONObject& json, const SocketCommandProtocol& sender)
{
    socketsManager()->sendResponse(json, sender);
}

void DependencyContainer::sendResponseText(
    const std::string& payloadText, const SocketCommandProtocol& sender)
{
    socketsManager()->sendResponseText(payloadText, sender);
}

void DependencyContainer::emit(const std::string& socket, const JSONObject& payload)
{
    socketsManager()->emit(socket, payload);
}

void DependencyContainer::emitMessage(const std::string& socket, const std::string& message)
{
    socketsManager()->emitMessage(socket, message);
}

// This and the other overlay calls add no switch of thread of their own; showDeviceStatus() is the
// exception.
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
    // Moves to main because dataGrabber() asserts it, and returns before the status is shown, even
    // when called on main. The block holds a copy of the status and only a weak pointer, so a
    // queued update does not keep the container alive and is dropped once it is gone.
    dispatch_async(dispatch_get_main_queue(), [weakSelf = weak_from_this(), status] {
        auto self = weakSelf.lock();
        if (!self)
            return;
        // Going offline cancels the grabber's work before the presenter shows the new status; any
        // other status goes straight to the presenter.
        if (status.status == DeviceStatus::offline)
            self->dataGrabber()->cancelForOffline();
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
