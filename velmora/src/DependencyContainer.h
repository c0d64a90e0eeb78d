#pragma once

#include "AgentCollaborators.h"
#include "core/ConfigurationProvider.h"
#include "core/commands/SocketsProtocol.h"
#include "core/presenter/OverlayPresenterProtocol.h"

#include <memory>
#include <mutex>

namespace velmora {

class CommandManager;
class DataGrabber;
class NetworkManager;
class SocketCommandFactory;
class ViewConverter;

// The agent's composition root: makes and wires every long-lived object, each on first use, and
// hands itself out as the presenter and sockets interfaces, forwarding to the overlay presenter
// and the network manager; the objects it hands itself to hold it weakly.
//
// Made on main, and its members are made and read on main, except: overlayPresenter(), made
// before the container is handed out and never changed, and socketsManager() and
// existingNetworkManager(), which any thread may read.
class DependencyContainer final : public OverlayPresenterProtocol,
                                  public SocketsProtocol,
                                  public ConfigurationProvider,
                                  public std::enable_shared_from_this<DependencyContainer> {
public:
    // Sets up logging (wiping the dump folders), builds the overlay presenter (and with it the
    // configurator) and makes the presenter reachable from the view hooks. Main thread.
    static std::shared_ptr<DependencyContainer> create(AgentCollaborators collaborators = {});
    ~DependencyContainer() override;

    std::shared_ptr<VelmoraConfigurator> configurator() override;
    // Any thread.
    const std::shared_ptr<OverlayPresenterProtocol>& overlayPresenter() const { return overlayPresenter_; }
    std::shared_ptr<ViewConverter> viewConverter();
    std::shared_ptr<DataGrabber> dataGrabber();
    std::shared_ptr<SocketCommandFactory> factory();
    std::shared_ptr<CommandManager> commandManager();
    std::shared_ptr<NetworkManager> networkManager();
    // The network manager; a first read off main makes it on main, the caller waiting. Any thread.
    std::shared_ptr<SocketsProtocol> socketsManager();
    // The network manager when it exists; never makes it. Any thread.
    std::shared_ptr<NetworkManager> existingNetworkManager() const;

    // SocketsProtocol, forwarded to socketsManager(). Any thread.
    void sendResponse(const JSONObject& json, const SocketCommandProtocol& sender) override;
    void sendResponseText(const std::string& payloadText, const SocketCommandProtocol& sender) override;
    void emit(const std::string& socket, const JSONObject& payload) override;
    void emitMessage(const std::string& socket, const std::string& message) override;

    // OverlayPresenterProtocol, forwarded to overlayPresenter(). Any thread.
    bool isPresented() override;
    void presentOverlay() override;
    void removeOverlay() override;
    CGPoint pointerPosition() override;
    void movePointer(CGPoint to) override;
    void showSelection(const ReflectedViewInfo& selection, bool movePointer) override;
    void hideSelection() override;
    void showElementNotFound() override;
    void showPreview(const PreviewDataModel& preview, const ReflectedViewInfo& selection) override;
    void showTestResult(TestSummaryResultType result) override;
    // Returns at once; on a later main-queue pass, "offline" first cancels every operation of the
    // data grabber's queue, then the presenter shows the status.
    void showDeviceStatus(const DeviceStatusDomainModel& status) override;
    void showStatusBadge() override;
    void showSuggestions(const std::vector<ReflectedViewInfo>& suggestions) override;

    // Public for std::make_shared only; use create().
    struct PrivateToken {
        explicit PrivateToken() = default;
    };
    DependencyContainer(PrivateToken, AgentCollaborators collaborators);

private:
    const AgentCollaborators collaborators_;

    // Set by create() before the container is handed out; never changed.
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter_;

    // Made on first use, on main; a member's maker first obtains the members it is given, in
    // the order they are given.
    std::shared_ptr<VelmoraConfigurator> configurator_;
    std::shared_ptr<ViewConverter> viewConverter_;
    std::shared_ptr<DataGrabber> dataGrabber_;
    std::shared_ptr<SocketCommandFactory> factory_;
    std::shared_ptr<CommandManager> commandManager_;
    std::shared_ptr<NetworkManager> networkManager_;

    // The network manager once made, for the threads that send through the container.
    mutable std::mutex publishedMutex_; // guards publishedNetworkManager_
    std::shared_ptr<NetworkManager> publishedNetworkManager_;
};

} // namespace velmora
