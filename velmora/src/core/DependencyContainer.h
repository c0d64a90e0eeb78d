#pragma once

#include "core/ConfigurationProvider.h"
#include "core/commands/SocketsProtocol.h"
#include "core/presenter/OverlayPresenterProtocol.h"

#include <memory>
#include <mutex>

namespace velmora {

class CommandManager;
class DataGrabber;
class NetworkManager;
class OverlayPresenter;
class SocketCommandFactory;
class ViewConverter;

// Makes and wires every long-lived object of the agent, each on first use, and hands itself out
// as the presenter and sockets interfaces, forwarding to the overlay presenter and the network
// manager. The objects it hands itself to hold it weakly. Members may be obtained on any thread.
class DependencyContainer final : public OverlayPresenterProtocol,
                                  public SocketsProtocol,
                                  public ConfigurationProvider,
                                  public std::enable_shared_from_this<DependencyContainer> {
public:
    // Sets up logging (wiping the dump folders), builds the overlay presenter (and with it the
    // configurator) and makes the presenter reachable from the view hooks.
    static std::shared_ptr<DependencyContainer> create();

    std::shared_ptr<VelmoraConfigurator> configurator() override;
    std::shared_ptr<OverlayPresenter> overlayPresenter();
    std::shared_ptr<ViewConverter> viewConverter();
    std::shared_ptr<DataGrabber> dataGrabber();
    std::shared_ptr<SocketCommandFactory> factory();
    std::shared_ptr<CommandManager> commandManager();
    std::shared_ptr<NetworkManager> networkManager();
    std::shared_ptr<SocketsProtocol> socketsManager();
    // The network manager when it exists; never makes it.
    std::shared_ptr<NetworkManager> existingNetworkManager() const;

    // SocketsProtocol, forwarded to socketsManager().
    void sendResponse(const JSONObject& json, const SocketCommandProtocol& sender) override;
    void emit(const std::string& socket, const JSONObject& payload) override;
    void emitMessage(const std::string& socket, const std::string& message) override;

    // OverlayPresenterProtocol, forwarded to overlayPresenter().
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
    explicit DependencyContainer(PrivateToken) { }

private:
    // Each member is made once, under its flag; a member's maker first obtains the members it is
    // given, in the order they are given.
    std::once_flag configuratorOnce_;
    std::shared_ptr<VelmoraConfigurator> configurator_;
    std::once_flag overlayPresenterOnce_;
    std::shared_ptr<OverlayPresenter> overlayPresenter_;
    std::once_flag viewConverterOnce_;
    std::shared_ptr<ViewConverter> viewConverter_;
    std::once_flag dataGrabberOnce_;
    std::shared_ptr<DataGrabber> dataGrabber_;
    std::once_flag factoryOnce_;
    std::shared_ptr<SocketCommandFactory> factory_;
    std::once_flag commandManagerOnce_;
    std::shared_ptr<CommandManager> commandManager_;
    std::once_flag networkManagerOnce_;
    std::shared_ptr<NetworkManager> networkManager_;
    // Set once networkManager_ is; lets existingNetworkManager() read it without the flag.
    mutable std::mutex networkManagerMutex_;
    std::shared_ptr<NetworkManager> createdNetworkManager_;
    std::once_flag socketsManagerOnce_;
    std::shared_ptr<SocketsProtocol> socketsManager_;
};

} // namespace velmora
