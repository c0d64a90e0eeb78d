#include "DependencyContainer.h"
#include "core/ViewsDispatcher.h"
#include "core/commands/CommandManager.h"
#include "core/commands/DataGrabber.h"
#include "core/commands/DeviceStatusCommand.h"
#include "core/network/NetworkManager.h"

#include "support/RunLoopTest.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"
#include "support/agent/LogCapture.h"
#include "support/agent/RecordingPresenter.h"
#include "support/agent/TestGrabberOperation.h"

#include <Foundation/NSOperationQueue.h>
#include <Foundation/NSRunLoop.h>

#include <chrono>
#include <future>

using namespace velmora;

class DependencyContainerTest : public RunLoopTest {
protected:
    void SetUp() override
    {
        RunLoopTest::SetUp();
        AgentCollaborators collaborators;
        collaborators.makeOverlayPresenter = [this](std::shared_ptr<ConfigurationProvider>) {
            return presenter;
        };
        container = DependencyContainer::create(std::move(collaborators));
    }
    void TearDown() override
    {
        ASSERT_TRUE(runUntil([&] { return container->dataGrabber()->queue().allOperationsAreFinished(); }));
        RunLoopTest::TearDown();
    }

    TemporaryDirectory caches_;
    ScopedEnvironmentVariable cacheHome_ {"XDG_CACHE_HOME", caches_.path()};
    // No valid URL: the agent makes no WebSocket manager and reaches no network.
    ScopedEnvironmentVariable domain_ {"domain", ""};
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<DependencyContainer> container;
};

TEST_F(DependencyContainerTest, MakesThePresenterReachableFromTheViewHooks)
{
    const auto dispatcher = ViewsDispatcher::shared();
    ASSERT_TRUE(dispatcher);
    EXPECT_EQ(dispatcher->overlayPresenter, presenter);
    EXPECT_EQ(container->overlayPresenter(), presenter);
}

TEST_F(DependencyContainerTest, MembersAreMadeOnceAndShared)
{
    EXPECT_EQ(container->commandManager()->dataGrabber(), container->dataGrabber());
    EXPECT_EQ(container->commandManager(), container->commandManager());
    EXPECT_EQ(container->existingNetworkManager(), nullptr);
    const std::shared_ptr<SocketsProtocol> network = container->networkManager();
    EXPECT_EQ(container->socketsManager(), network);
    EXPECT_EQ(container->existingNetworkManager(), container->networkManager());
}

TEST_F(DependencyContainerTest, AFirstSendOffMainMakesTheNetworkManagerOnMain)
{
    auto sockets = std::async(std::launch::async, [&] { return container->socketsManager(); });
    ASSERT_TRUE(
        runUntil([&] { return sockets.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const std::shared_ptr<SocketsProtocol> network = container->existingNetworkManager();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(sockets.get(), network);
}

TEST_F(DependencyContainerTest, WithoutAValidUrlThereIsNoConnectionAndSendsAreDropped)
{
    LogCapture logs;
    EXPECT_EQ(container->networkManager()->socketManager(), nullptr);
    EXPECT_EQ(
        logs.messages(), std::vector<std::string> {"Cant create webSocketURL: . Socket is not opened."});
    container->emit("register", {{"appId", "x"}});
    container->emitMessage("pong", " 1");
    EXPECT_EQ(logs.entries().size(), 1u);
}

TEST_F(DependencyContainerTest, ShowsADeviceStatusOnALaterPassEvenWhenCalledOnMain)
{
    container->showDeviceStatus(DeviceStatusDomainModel(DeviceStatus::ready, "rack"));
    EXPECT_TRUE(presenter->shownStatuses().empty());
    runOnce();
    EXPECT_EQ(presenter->shownStatuses(),
        std::vector<DeviceStatusDomainModel> {DeviceStatusDomainModel(DeviceStatus::ready, "rack")});
}

TEST_F(DependencyContainerTest, OfflineStopsQueuedAndRunningChainsButNotWaitingCopies)
{
    auto grabber = container->dataGrabber();
    // A chain whose copy waits on its repeat timer.
    auto waiting = std::make_shared<TestGrabberOperation::Shared>();
    grabber->add(std::make_shared<TestGrabberOperation>(1, 1.0, waiting));
    ASSERT_TRUE(runUntil([&] { return waiting->runs == 1 && grabber->queue().allOperationsAreFinished(); }));
    ASSERT_TRUE(runUntil([&] { return !NSRunLoop::mainRunLoop().hasPendingBlocks(); }));
    // A chain whose operation runs, held at its gate.
    auto running = std::make_shared<TestGrabberOperation::Shared>();
    running->gate = std::make_shared<TestGate>();
    grabber->add(std::make_shared<TestGrabberOperation>(2, 1.0, running));
    ASSERT_TRUE(runUntil([&] { return running->gate->waiting() == 1; }));

    container->showDeviceStatus(DeviceStatusDomainModel(DeviceStatus::offline, std::nullopt));
    runOnce();
    EXPECT_EQ(presenter->shownStatuses().size(), 1u);
    running->gate->open();
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    advance(1.0);
    ASSERT_TRUE(runUntil([&] { return waiting->runs == 2; }));
    advance(5);
    EXPECT_EQ(running->runs, 0);
}

TEST_F(DependencyContainerTest, ALateOfflineLeavesTheCommandsThatCameAfterItsReport)
{
    auto grabber = container->dataGrabber();
    auto before = std::make_shared<TestGrabberOperation::Shared>();
    before->gate = std::make_shared<TestGate>();
    auto after = std::make_shared<TestGrabberOperation::Shared>();
    after->gate = std::make_shared<TestGate>();
    grabber->add(std::make_shared<TestGrabberOperation>(1, std::nullopt, before));
    // As at a start or a drop: the status goes through the serial queue and is shown on main
    // only after a command of the next connection has come.
    reportDeviceStatus(*container->commandManager(), container, DeviceStatus::offline);
    grabber->add(std::make_shared<TestGrabberOperation>(2, std::nullopt, after));
    ASSERT_TRUE(runUntil([&] { return presenter->shownStatuses().size() == 1; }));

    before->gate->open();
    after->gate->open();
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    EXPECT_EQ(before->runs, 0);
    EXPECT_EQ(after->runs, 1);
}
