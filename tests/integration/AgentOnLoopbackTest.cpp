#include "integration/AgentOnLoopbackTest.h"

#include "core/DependencyContainer.h"
#include "overlay/OverlayPresenter.h"

void AgentOnLoopbackTest::SetUp()
{
    RunLoopTest::SetUp();
    factory_ = std::make_unique<ScopedReachabilityFactory>([this] {
        monitor_ = std::make_shared<ScriptableReachabilityMonitor>();
        return monitor_;
    });
}

void AgentOnLoopbackTest::TearDown()
{
    launcher().stop();
    runUntil([&] { return !server_.hasOpenConnection(); }, 5.0);
    RunLoopTest::TearDown();
}

bool AgentOnLoopbackTest::connect(std::size_t connections)
{
    if (!monitor_)
        return false;
    monitor_->postReachable();
    return runUntil([&] { return server_.openedConnectionCount() >= connections; });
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

bool AgentOnLoopbackTest::waitForFrames(std::size_t count)
{
    return runUntil([&] { return server_.receivedFrames().size() >= count; });
}

std::vector<velmora::DeviceStatus> AgentOnLoopbackTest::shownStatuses() const
{
    std::vector<velmora::DeviceStatus> statuses;
    for (const auto& model :
        velmora::VelmoraLauncher::instance()->dependecyContainer()->overlayPresenter()->shownStatuses())
        statuses.push_back(model.status);
    return statuses;
}

bool AgentOnLoopbackTest::waitForStatuses(std::size_t count)
{
    return runUntil([&] { return shownStatuses().size() >= count; });
}
