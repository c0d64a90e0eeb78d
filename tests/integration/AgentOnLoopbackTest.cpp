#include "integration/AgentOnLoopbackTest.h"

#include "DependencyContainer.h"
#include "core/commands/CommandManager.h"
#include "core/commands/DataGrabber.h"

#include <Foundation/NSOperationQueue.h>

#include <algorithm>

void AgentOnLoopbackTest::SetUp()
{
    RunLoopTest::SetUp();
    velmora::AgentCollaborators collaborators;
    collaborators.makeOverlayPresenter = [this](std::shared_ptr<velmora::ConfigurationProvider>) {
        return presenter_;
    };
    collaborators.makeReachability = [this] {
        monitor_ = std::make_shared<ScriptableReachabilityMonitor>();
        return monitor_;
    };
    launcher_ = std::make_shared<velmora::VelmoraLauncher>(velmora::VelmoraLauncher::PrivateToken(),
        velmora::DependencyContainer::create(std::move(collaborators)));
    logs_ = std::make_unique<LogCapture>();
}

void AgentOnLoopbackTest::TearDown()
{
    launcher().stop();
    EXPECT_TRUE(runUntil([&] { return !server_.hasOpenConnection(); }, 5.0))
        << "stop() left a connection open";
    // The queues' last commands go before the agent does, so that none of them is the last to
    // hold the container.
    const auto& container = launcher().dependecyContainer();
    if (container->existingNetworkManager()) {
        const auto manager = container->commandManager();
        EXPECT_TRUE(runUntil([&] {
            return manager->backgroundQueue().allOperationsAreFinished()
                && manager->dataGrabber()->queue().allOperationsAreFinished();
        }));
    }
    launcher_.reset();
    logs_.reset();
    RunLoopTest::TearDown();
}

bool AgentOnLoopbackTest::connect(std::size_t connections)
{
    if (!monitor_)
        return false;
    monitor_->postReachable();
    return waitForRegisters(connections);
}

bool AgentOnLoopbackTest::waitForRegisters(std::size_t n)
{
    return runUntil([&] {
        const auto texts = receivedTexts();
        return std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
            return text.rfind("[\"register\", ", 0) == 0;
        }) >= static_cast<std::ptrdiff_t>(n);
    });
}

bool AgentOnLoopbackTest::waitForLog(const std::string& message)
{
    if (!logs_)
        return false;
    return runUntil([&] { return logs_->contains(message); });
}

bool AgentOnLoopbackTest::waitForLogMentioning(const std::string& part)
{
    if (!logs_)
        return false;
    return runUntil([&] { return logs_->mentions(part); });
}

std::size_t AgentOnLoopbackTest::loggedLineCount() const
{
    return logs_ ? logs_->entries().size() : 0;
}

std::vector<std::string> AgentOnLoopbackTest::receivedTexts() const
{
    std::vector<std::string> texts;
    for (const auto& frame : server_.receivedFrames()) {
        if (frame.isText)
            texts.push_back(frame.payload);
    }
    return texts;
}

bool AgentOnLoopbackTest::waitForText(const std::string& text)
{
    return runUntil([&] {
        const auto texts = receivedTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    });
}

bool AgentOnLoopbackTest::pingRoundTrip()
{
    const std::string payload = "\"barrier " + std::to_string(++pings_) + "\"";
    server_.sendText("[\"ping\", " + payload + "]");
    if (!waitForText("[\"pong\",  " + payload + "]"))
        return false;
    // The statuses reported before the pong pass the serial queue and then main.
    const auto manager = launcher().dependecyContainer()->commandManager();
    if (!runUntil([&] { return manager->backgroundQueue().allOperationsAreFinished(); }))
        return false;
    runOnce();
    return true;
}

bool AgentOnLoopbackTest::waitForFrames(std::size_t count)
{
    return runUntil([&] { return server_.receivedFrames().size() >= count; });
}

std::vector<velmora::DeviceStatus> AgentOnLoopbackTest::shownStatuses() const
{
    std::vector<velmora::DeviceStatus> statuses;
    for (const auto& model : presenter_->shownStatuses())
        statuses.push_back(model.status);
    return statuses;
}

bool AgentOnLoopbackTest::waitForStatuses(std::size_t count)
{
    return runUntil([&] { return shownStatuses().size() >= count; });
}
