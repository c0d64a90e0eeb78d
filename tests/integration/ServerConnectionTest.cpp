#include "integration/AgentOnLoopbackTest.h"

#include <nlohmann/json.hpp>

using velmora::DeviceStatus;

class ServerConnectionTest : public AgentOnLoopbackTest {
protected:
    // The payload of a frame the agent wrote, read as JSON.
    static nlohmann::json payloadOf(const std::string& frame, const std::string& event)
    {
        const std::string head = "[\"" + event + "\", ";
        EXPECT_EQ(frame.rfind(head, 0), 0u) << frame;
        return nlohmann::json::parse(frame.substr(head.size(), frame.size() - head.size() - 1));
    }
};

TEST_F(ServerConnectionTest, RegistersOnEveryConnectionWithTheEnvironmentsParameters)
{
    launcher().start();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(waitForFrames(1));
    const auto expected = nlohmann::json {
        {"appId", "tv.velmora.demo"}, {"platform", "tvOS"}, {"role", ""}, {"version", "1.0"}};
    EXPECT_EQ(payloadOf(receivedTexts().at(0), "register"), expected);

    server().dropConnection();
    // A reachable report made while the agent still sees the old connection open is ignored.
    ASSERT_TRUE(waitForLog("Unknown event case received peerClosed"));
    ASSERT_TRUE(connect(2));
    EXPECT_EQ(payloadOf(receivedTexts().at(1), "register"), expected);
}

TEST_F(ServerConnectionTest, ReconnectsOnlyOnAReachableReport)
{
    launcher().start();
    ASSERT_TRUE(connect());
    server().close(4001, "bye");
    ASSERT_TRUE(waitForLog("Socket is disconnected, reason: bye, code: 4001"));
    ASSERT_TRUE(waitForStatuses(4)); // offline, connecting, connected, offline
    // No timer brings the connection back: time passes, nothing happens.
    advance(3600);
    for (int pass = 0; pass < 20; ++pass)
        runOnce();
    EXPECT_EQ(server().acceptedConnectionCount(), 1u);
    ASSERT_TRUE(connect(2));
}

TEST_F(ServerConnectionTest, AnswersPingWithThePayloadUnchanged)
{
    launcher().start();
    ASSERT_TRUE(connect());
    server().sendText(R"(["ping", 12])");
    EXPECT_TRUE(waitForText(R"(["pong",  12])"));
    // Closing brackets of the payload are trimmed with the frame's.
    server().sendText(R"(["ping", [1,[2]]])");
    EXPECT_TRUE(waitForText(R"(["pong",  [1,[2])"));
}

TEST_F(ServerConnectionTest, ShowsTheConnectionsAndTheServersStatusesInOrder)
{
    launcher().start();
    ASSERT_TRUE(connect());
    server().sendText(R"(["deviceStatus", {"type": "READY", "serverName": "rack 4"}])");
    server().sendText(R"(["deviceStatus", {"type": "TESTING", "hasPlannedTests": true}])");
    ASSERT_TRUE(waitForStatuses(5));
    server().dropConnection();
    // A drop without a close frame changes no status; an unreachable network does.
    monitor()->postUnreachable();
    ASSERT_TRUE(waitForStatuses(6));
    EXPECT_EQ(shownStatuses(),
        (std::vector<DeviceStatus> {DeviceStatus::offline, DeviceStatus::connecting, DeviceStatus::connected,
            DeviceStatus::ready, DeviceStatus::hasPlannedTests, DeviceStatus::offline}));
}

TEST_F(ServerConnectionTest, TwoReachableReportsConnectTwiceAndReportConnectingTwice)
{
    launcher().start();
    ASSERT_TRUE(connect());
    monitor()->postReachable();
    ASSERT_TRUE(waitForStatuses(4));
    for (int pass = 0; pass < 20; ++pass)
        runOnce();
    EXPECT_EQ(shownStatuses(),
        (std::vector<DeviceStatus> {DeviceStatus::offline, DeviceStatus::connecting, DeviceStatus::connected,
            DeviceStatus::connecting}));
    EXPECT_EQ(server().openedConnectionCount(), 1u);
}

TEST_F(ServerConnectionTest, StopClosesWithNormalClosureAndAReachableReportConnectsAgain)
{
    launcher().start();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(waitForStatuses(3));
    launcher().stop();
    EXPECT_FALSE(launcher().isRunning());
    ASSERT_TRUE(runUntil([&] { return !server().receivedCloses().empty(); }));
    EXPECT_EQ(server().receivedCloses().front().code, 1000);
    ASSERT_TRUE(runUntil([&] { return !server().hasOpenConnection(); }));
    // The monitor keeps watching after stop().
    ASSERT_TRUE(connect(2));
}
