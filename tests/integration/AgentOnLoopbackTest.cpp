#include "integration/AgentOnLoopbackTest.h"

#include "core/DependencyContainer.h"
#include "overlay/OverlayPresenter.h"

#include <algorithm>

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
    logs_.reset();
    RunLoopTest::TearDown();
}

bool AgentOnLoopbackTest::connect(std::size_t connections)
{
    if (!monitor_)
        return false;
    // The agent exists by now, and its set-up has replaced the shared logger once and for all.
    if (!logs_)
        logs_ = std::make_unique<LogCapture>();
    monitor_->postReachable();
    return runUntil([&] {
        const auto texts = receivedTexts();
        return std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
            return text.rfind("[\"register\", ", 0) == 0;
        }) >= static_cast<std::ptrdiff_t>(connections);
    });
}

bool AgentOnLoopbackTest::waitForLog(const std::string& message)
{
    if (!logs_)
        return false;
    return runUntil([&] { return logs_->contains(message); });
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
