#include "integration/AgentOnLoopbackTest.h"

#include "DependencyContainer.h"
#include "core/network/NetworkManager.h"

#include <nlohmann/json.hpp>

#include <ostream>

using velmora::DeviceStatus;

// The statuses of a first connection and of one that replaced it.
const std::vector<DeviceStatus> twoConnections {DeviceStatus::offline, DeviceStatus::connecting,
    DeviceStatus::connected, DeviceStatus::offline, DeviceStatus::connecting, DeviceStatus::connected};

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
    ASSERT_TRUE(waitForLog("Unknown event case received peerClosed"));
    ASSERT_TRUE(connect(2));
    EXPECT_EQ(payloadOf(receivedTexts().at(1), "register"), expected);
}

TEST_F(ServerConnectionTest, EnvironmentValuesThatAreNotUTF8AreSentWithReplacementCharacters)
{
    ScopedEnvironmentVariable appId("appId", "tv.app\xff");
    launcher().start();
    ASSERT_TRUE(connect());
    EXPECT_EQ(payloadOf(receivedTexts().at(0), "register").value("appId", ""), "tv.app\uFFFD");
}

TEST_F(ServerConnectionTest, APayloadThatCannotBeWrittenIsLogged)
{
    launcher().start();
    ASSERT_TRUE(connect());
    launcher().dependecyContainer()->existingNetworkManager()->emit(
        "dataGrabber", nlohmann::json {{"text", std::string("\xff")}});
    EXPECT_TRUE(waitForLogMentioning("Can't present dict as a JSON "));
}

TEST_F(ServerConnectionTest, ReconnectsOnlyOnAReachableReportAfterTheServerCloses)
{
    launcher().start();
    ASSERT_TRUE(connect());
    server().close(4001, "bye");
    ASSERT_TRUE(waitForLog("Socket is disconnected, reason: bye, code: 4001"));
    // No timer brings the connection back: the next statuses are the reachable report's.
    advance(3600);
    ASSERT_TRUE(connect(2));
    ASSERT_TRUE(pingRoundTrip());
    EXPECT_EQ(shownStatuses(), twoConnections);
    EXPECT_EQ(server().acceptedConnectionCount(), 2u);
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
    // A drop without a close frame reports offline, and so does an unreachable network.
    ASSERT_TRUE(waitForStatuses(6));
    monitor()->postUnreachable();
    ASSERT_TRUE(waitForStatuses(7));
    EXPECT_EQ(shownStatuses(),
        (std::vector<DeviceStatus> {DeviceStatus::offline, DeviceStatus::connecting, DeviceStatus::connected,
            DeviceStatus::ready, DeviceStatus::hasPlannedTests, DeviceStatus::offline,
            DeviceStatus::offline}));
}

// A report of a network change is when the old connection may be half-open: it is replaced.
TEST_F(ServerConnectionTest, AReachableReportWhileConnectedReplacesTheConnection)
{
    launcher().start();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(connect(2));
    ASSERT_TRUE(pingRoundTrip());
    EXPECT_EQ(shownStatuses(), twoConnections);
    EXPECT_EQ(server().openedConnectionCount(), 2u);
    ASSERT_TRUE(runUntil([&] { return !server().receivedCloses().empty(); }));
    EXPECT_EQ(server().receivedCloses().front().code, 1000);
}

TEST_F(ServerConnectionTest, StopKeepsTheAgentAwayUntilStart)
{
    launcher().start();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(waitForStatuses(3));
    launcher().stop();
    EXPECT_FALSE(launcher().isRunning());
    ASSERT_TRUE(runUntil([&] { return !server().receivedCloses().empty(); }));
    EXPECT_EQ(server().receivedCloses().front().code, 1000);
    ASSERT_TRUE(runUntil([&] { return !server().hasOpenConnection(); }));
    // The monitor keeps watching, but a stopped agent neither connects nor shows statuses.
    monitor()->postReachable();
    monitor()->postUnreachable();
    monitor()->postReachable();
    runOnce();
    launcher().stop();
    // start() connects, the network being reachable.
    launcher().start();
    ASSERT_TRUE(waitForRegisters(2));
    ASSERT_TRUE(pingRoundTrip());
    EXPECT_EQ(shownStatuses(), twoConnections);
    EXPECT_EQ(server().openedConnectionCount(), 2u);
}

TEST_F(ServerConnectionTest, AFailedAttemptReportsOfflineWithItsReason)
{
    server().setUpgradeAnswer(LoopbackWebSocketServer::UpgradeAnswer::decline);
    launcher().start();
    ASSERT_TRUE(monitor());
    monitor()->postReachable();
    ASSERT_TRUE(waitForStatuses(3));
    EXPECT_EQ(shownStatuses(),
        (std::vector<DeviceStatus> {DeviceStatus::offline, DeviceStatus::connecting, DeviceStatus::offline}));
    EXPECT_TRUE(waitForLogMentioning("Socket connection ended, reason: "));
    // Not the server's words: no second attempt.
    EXPECT_EQ(server().acceptedConnectionCount(), 1u);
}

struct ServerFault {
    std::string name;
    std::string frame;
    std::uint16_t closeCode = 0;
};

// The name only: a frame may be megabytes long.
void PrintTo(const ServerFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class ServerFaultTest : public ServerConnectionTest, public ::testing::WithParamInterface<ServerFault> { };

// A frame that breaks the protocol ends the connection; the agent says so and connects again,
// once, as a reachable report would.
TEST_P(ServerFaultTest, EndsTheConnectionReportsOfflineAndConnectsAgainOnce)
{
    launcher().start();
    ASSERT_TRUE(connect());
    server().sendText(GetParam().frame);
    EXPECT_TRUE(waitForLogMentioning("code: " + std::to_string(GetParam().closeCode)));
    ASSERT_TRUE(waitForRegisters(2));
    ASSERT_TRUE(pingRoundTrip()); // answered on the new connection
    EXPECT_EQ(shownStatuses(), twoConnections);
}

// A server that breaks every connection before it says anything is not called again and again.
TEST_P(ServerFaultTest, ASecondFaultBeforeAnyMessageWaitsForAReachableReport)
{
    launcher().start();
    ASSERT_TRUE(connect());
    server().sendText(GetParam().frame);
    ASSERT_TRUE(waitForRegisters(2));
    server().sendText(GetParam().frame);
    ASSERT_TRUE(waitForStatuses(7));
    ASSERT_TRUE(connect(3));
    ASSERT_TRUE(pingRoundTrip());
    EXPECT_EQ(shownStatuses(),
        (std::vector<DeviceStatus> {DeviceStatus::offline, DeviceStatus::connecting, DeviceStatus::connected,
            DeviceStatus::offline, DeviceStatus::connecting, DeviceStatus::connected, DeviceStatus::offline,
            DeviceStatus::connecting, DeviceStatus::connected}));
}

INSTANTIATE_TEST_SUITE_P(Frames, ServerFaultTest,
    ::testing::Values(ServerFault {"TextThatIsNotUTF8", "[\"ping\", \"\xff\"]", 1007},
        ServerFault {"MessageOverTheSizeLimit", std::string(16 * 1024 * 1024 + 1, 'x'), 1009}),
    [](const auto& info) { return info.param.name; });
