/*
 * Runs the WebSocket client against a loopback server in the same process and checks both ends:
 * the events the delegate records and the frames, closes and pongs the server receives. Events are
 * delivered while the run loop is driven, so nearly every step waits with runUntil() before it
 * looks at the results. The counts are cumulative over a test, so a later wait asks for a higher
 * number. Tests that claim an event did not happen first bring about something that would come
 * after it.
 */
#include "support/LoopbackWebSocketServer.h"
#include "support/RecordingWebSocketDelegate.h"
#include "support/RunLoopTest.h"

#include <Foundation/NSURL.h>
#include <Net/WebSocket.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port that refuses connections: bound, so nobody else gets it, but not listening.
class RefusingPort {
public:
    // The zeroed address asks for port 0, so the kernel picks a free port and getsockname() reads
    // back which one. No listen() follows, and that is why a connection attempt is refused.
    RefusingPort()
        : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Read by bind() as the size of the address; getsockname() also writes the resulting size
        // to it.
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "no loopback port to refuse connections on";
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    // The object owns the descriptor, and a copy would close it a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::uint16_t port() const { return port_; }

private:
    // Kept open for the object's whole life, since the port is reserved only as long as the socket
    // stays bound.
    int socket_;
    std::uint16_t port_ = 0;
};

} // namespace

class WebSocketTest : public RunLoopTest {
protected:
    // Makes a client that reports to the shared delegate_ but does not connect it, so a test can
    // still prepare the server or write early.
    std::shared_ptr<WebSocket> makeClient(const std::string& url, NSTimeInterval timeout = 60.0)
    {
        auto client = WebSocket::create({NSURL::URLWithString(url), timeout});
        client->setDelegate(delegate_);
        return client;
    }

    // A client of server_ whose connection is open.
    std::shared_ptr<WebSocket> connectedClient()
    {
        auto client = makeClient(server_.url());
        client->connect();
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(waitForEvents("connected"));
        // The client may learn that it is connected before the server has noted the same. Waiting
        // for both lets a test use the server's side at once.
        EXPECT_TRUE(runUntil([&] { return server_.hasOpenConnection(); }));
        return client;
    }

    bool waitForEvents(std::string_view kind, std::size_t count = 1)
    {
        // Counts all events of this kind since the recorder was last cleared, also those of
        // earlier connections.
        return runUntil([&] { return delegate_->count(kind) >= count; });
    }

    bool waitForServerFrames(std::size_t count)
    {
        // Frames add up over connections as well: a test that reconnects waits for the total, not
        // for those of the newest connection.
        return runUntil([&] { return server_.receivedFrames().size() >= count; }, /*timeoutSeconds=*/30.0);
    }

    // Opens the next connection on client: since the events of one connection all come before
    // those of the next, nothing of the earlier one can arrive after this.
    void connectAgain(WebSocket& client)
    {
        // Taken before connecting, so that the "connected" events already recorded cannot satisfy
        // the wait.
        const auto connections = delegate_->count("connected");
        client.connect();
        ASSERT_TRUE(waitForEvents("connected", connections + 1));
    }

    // The members outlive the clients, which are local to the tests, so a client is gone before
    // its server and delegate are.
    LoopbackWebSocketServer server_;
    std::shared_ptr<RecordingWebSocketDelegate> delegate_ = std::make_shared<RecordingWebSocketDelegate>();
};

TEST_F(WebSocketTest, ConnectsWithThePathAndQueryAsTargetAndReportsTheResponseHeaders)
{
    // The escaped %41 must reach the server as written. A client that decoded it would send x=A.
    auto client = makeClient(server_.url("127.0.0.1", "/device?id=7&x=%41"));
    client->connect();
    ASSERT_TRUE(waitForEvents("connected"));

    const auto* connected = delegate_->last<WebSocketConnected>();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(connected->headers.count("Upgrade"), 1u);
    EXPECT_EQ(connected->headers.at("Upgrade"), "websocket");
    const auto requests = server_.upgradeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/device?id=7&x=%41");
    EXPECT_EQ(requests[0].host, "127.0.0.1:" + std::to_string(server_.port()));
}

TEST_F(WebSocketTest, ExchangesTextInBothDirections)
{
    auto client = connectedClient();
    client->write("hello");
    ASSERT_TRUE(waitForServerFrames(1));
    EXPECT_EQ(server_.receivedFrames(), (std::vector<LoopbackWebSocketServer::Frame> {{true, "hello"}}));

    server_.sendText("welcome");
    ASSERT_TRUE(waitForEvents("text"));
    EXPECT_EQ(delegate_->last<WebSocketText>()->text, "welcome");
}

TEST_F(WebSocketTest, CarriesAOneMebibyteMessageInBothDirections)
{
    // 1 << 20 is 1048576 bytes. The alphabet repeats every 26 of them, so a lost, doubled or
    // shifted piece generally breaks the pattern.
    std::string large(1 << 20, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>('a' + i % 26);
    auto client = connectedClient();

    client->write(large);
    ASSERT_TRUE(waitForServerFrames(1));
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of a mebibyte each.
    EXPECT_TRUE(server_.receivedFrames()[0].payload == large);

    server_.sendText(large);
    ASSERT_TRUE(waitForEvents("text"));
    EXPECT_TRUE(delegate_->last<WebSocketText>()->text == large);
}

TEST_F(WebSocketTest, KeepsTheWritesOfConcurrentThreadsWholeAndInEachThreadsOrder)
{
    constexpr int threadCount = 4;
    constexpr int writesPerThread = 250;
    auto client = connectedClient();
    {
        // The writers are joined at the end of the block, so all 4 * 250 = 1000 writes have been
        // made before the wait begins.
        std::vector<std::jthread> writers;
        for (int thread = 0; thread < threadCount; ++thread) {
            writers.emplace_back([client, thread] {
                for (int i = 0; i < writesPerThread; ++i) {
                    // Lengths vary, so a torn or interleaved frame would not parse.
                    client->write(
                        std::to_string(thread) + ":" + std::to_string(i) + ":" + std::string(i % 97, 'x'));
                }
            });
        }
    }
    ASSERT_TRUE(waitForServerFrames(threadCount * writesPerThread));

    const auto frames = server_.receivedFrames();
    ASSERT_EQ(frames.size(), std::size_t {threadCount * writesPerThread});
    std::vector<int> next(threadCount, 0);
    for (const auto& frame : frames) {
        // A payload is thread, index and filler. For example "2:100:xxx" gives thread 2, index 100
        // and 100 % 97 = 3 letters of filler.
        const auto first = frame.payload.find(':');
        const auto second = frame.payload.find(':', first + 1);
        ASSERT_NE(second, std::string::npos) << frame.payload;
        const int thread = std::stoi(frame.payload.substr(0, first));
        const int index = std::stoi(frame.payload.substr(first + 1, second - first - 1));
        // Stops at the first gap or swap, because after it the later indices of that thread would
        // fail as well. Order between threads is left open.
        ASSERT_EQ(index, next[thread]) << "thread " << thread;
        EXPECT_EQ(frame.payload.substr(second + 1), std::string(index % 97, 'x'));
        ++next[thread];
    }
}

TEST_F(WebSocketTest, ReportsTheCloseCodeAndReasonOfTheServer)
{
    auto client = connectedClient();
    server_.close(4001, "bye");
    ASSERT_TRUE(waitForEvents("disconnected"));
    const auto* disconnected = delegate_->last<WebSocketDisconnected>();
    EXPECT_EQ(disconnected->reason, "bye");
    EXPECT_EQ(disconnected->code, 4001);

    connectAgain(*client);
    // The full list also shows that the server's close brought one event, with no "cancelled" or
    // "error" beside it.
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"connected", "disconnected", "connected"}));
}

TEST_F(WebSocketTest, DisconnectSendsItsCloseCodeAndReportsCancelledOnly)
{
    struct Case {
        std::uint16_t requested;
        std::uint16_t sent;
    };
    // Codes 1000 and 4002 go out unchanged. 1005 must not appear in a close frame and 2000 is not
    // for applications to use, so both are replaced by 1000.
    const Case cases[] = {{1000, 1000}, {4002, 4002}, {1005, 1000}, {2000, 1000}};
    auto client = makeClient(server_.url());
    // One client and one recorder serve all rows, so in row n each wait asks for the nth event and
    // the nth close.
    std::size_t round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        ++round;
        client->connect();
        ASSERT_TRUE(waitForEvents("connected", round));
        client->disconnect(c.requested);
        ASSERT_TRUE(waitForEvents("cancelled", round));
        ASSERT_TRUE(runUntil([&] { return server_.receivedCloses().size() == round; }));
        EXPECT_EQ(server_.receivedCloses().back().code, c.sent);
    }
    // Lets late events of the last round arrive before the counts are checked for zero.
    connectAgain(*client);
    EXPECT_EQ(delegate_->count("disconnected"), 0u);
    EXPECT_EQ(delegate_->count("error"), 0u);
}

TEST_F(WebSocketTest, DisconnectWritesTheFramesWrittenBeforeIt)
{
    auto client = connectedClient();
    client->write("one");
    client->write("two");
    client->disconnect();
    ASSERT_TRUE(waitForEvents("cancelled"));
    // The close frame follows the two texts on the same stream, so once the server has it, the
    // list of frames is complete.
    ASSERT_TRUE(runUntil([&] { return !server_.receivedCloses().empty(); }));
    EXPECT_EQ(server_.receivedFrames(),
        (std::vector<LoopbackWebSocketServer::Frame> {{true, "one"}, {true, "two"}}));
}

TEST_F(WebSocketTest, ReportsPeerClosedWhenTheServerDropsTheConnection)
{
    auto client = connectedClient();
    // Ends the connection without a close frame, which is reported as "peerClosed" and not as
    // "disconnected".
    server_.dropConnection();
    ASSERT_TRUE(waitForEvents("peerClosed"));

    connectAgain(*client);
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"connected", "peerClosed", "connected"}));
}

TEST_F(WebSocketTest, ReportsAnErrorForAMalformedFrame)
{
    auto client = connectedClient();
    // The length is given because the second byte is zero and would otherwise end the text early.
    server_.sendRaw(std::string("\x83\x00", 2)); // opcode 3 is reserved
    ASSERT_TRUE(waitForEvents("error"));
    // A missing description counts as empty, so the error must come with a text that says
    // something.
    EXPECT_FALSE(delegate_->last<WebSocketError>()->description.value_or("").empty());

    connectAgain(*client);
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"connected", "error", "connected"}));
}

TEST_F(WebSocketTest, ReportsAnErrorWhenTheConnectionIsRefused)
{
    // Has to live until the error has arrived; once it is destroyed, the port could be taken by a
    // listener.
    RefusingPort refusing;
    auto client = makeClient("ws://127.0.0.1:" + std::to_string(refusing.port()) + "/");
    client->connect();
    ASSERT_TRUE(waitForEvents("error"));
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"error"}));
}

TEST_F(WebSocketTest, ReportsAnErrorWhenTheUpgradeIsNotAnsweredInTime)
{
    // The server takes the connection but does not answer the upgrade, so the 0.3 s limit is what
    // ends the attempt.
    server_.setUpgradeAnswer(LoopbackWebSocketServer::UpgradeAnswer::never);
    auto client = makeClient(server_.url(), /*timeout=*/0.3);
    client->connect();
    ASSERT_TRUE(waitForEvents("error"));
    EXPECT_NE(delegate_->last<WebSocketError>()->description.value_or("").find("timeout"), std::string::npos);
    // Shows that the server was reached, so the timeout was spent waiting for the upgrade and not
    // for the connection.
    EXPECT_TRUE(runUntil([&] { return server_.acceptedConnectionCount() == 1; }));
}

TEST_F(WebSocketTest, ReportsAnErrorWhenTheUpgradeIsDeclined)
{
    server_.setUpgradeAnswer(LoopbackWebSocketServer::UpgradeAnswer::decline);
    auto client = makeClient(server_.url());
    client->connect();
    ASSERT_TRUE(waitForEvents("error"));
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"error"}));
    // The server accepted a connection and declined to upgrade it, so none counts as opened.
    EXPECT_EQ(server_.openedConnectionCount(), 0u);
}

TEST_F(WebSocketTest, ReportsAnErrorForARequestItCannotOpen)
{
    // In turn: a scheme that is not a WebSocket one, no authority, an empty host, no scheme at
    // all, and a name under .invalid, which is reserved so that it does not resolve.
    const std::string urls[]
        = {"http://127.0.0.1:1/", "ws:/no-authority", "ws:///no-host", "abc", "ws://no-such-host.invalid/"};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        // Without this the error of the previous URL would satisfy the wait below straight away.
        delegate_->events.clear();
        auto client = makeClient(url);
        client->connect();
        ASSERT_TRUE(waitForEvents("error"));
        EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"error"}));
    }
    // A request without a URL can be created; the fault is reported through the delegate when
    // connect() is called.
    auto withoutURL = WebSocket::create({});
    withoutURL->setDelegate(delegate_);
    delegate_->events.clear();
    withoutURL->connect();
    ASSERT_TRUE(waitForEvents("error"));
    EXPECT_EQ(delegate_->last<WebSocketError>()->description, "The request has no URL");
}

TEST_F(WebSocketTest, AnswersThePingsOfTheServerAndReportsThem)
{
    auto client = connectedClient();
    server_.sendPing("are you there");
    ASSERT_TRUE(runUntil([&] { return !server_.receivedPongs().empty(); }));
    EXPECT_EQ(server_.receivedPongs(), (std::vector<std::string> {"are you there"}));
    // The pong goes out to the server and the event comes to the delegate on separate paths, so
    // each has its own wait.
    ASSERT_TRUE(waitForEvents("ping"));
    const std::string text = "are you there";
    EXPECT_EQ(delegate_->last<WebSocketPing>()->data, std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST_F(WebSocketTest, ReportsBinaryMessagesAsBytes)
{
    auto client = connectedClient();
    // The length is needed here, since the leading zero byte would make a plain C string empty.
    server_.sendBinary(std::string("\x00\xff\x10", 3));
    ASSERT_TRUE(waitForEvents("binary"));
    EXPECT_EQ(delegate_->last<WebSocketBinary>()->data, (std::vector<std::uint8_t> {0x00, 0xff, 0x10}));
}

TEST_F(WebSocketTest, DropsWritesWhileNotConnected)
{
    auto client = makeClient(server_.url());
    // Must be dropped, not kept for later. If it were sent after connecting, it would stand before
    // "first" in the server's list.
    client->write("before connect");
    client->connect();
    ASSERT_TRUE(waitForEvents("connected"));
    client->write("first");
    // Makes sure "first" has arrived before the server closes the connection under it.
    ASSERT_TRUE(waitForServerFrames(1));
    server_.close(1000, "");
    ASSERT_TRUE(waitForEvents("disconnected"));

    client->write("after close");
    connectAgain(*client);
    client->write("second");
    // Two in total, one from each connection. The exact comparison then shows that "after close"
    // was not sent with the second.
    ASSERT_TRUE(waitForServerFrames(2));
    EXPECT_EQ(server_.receivedFrames(),
        (std::vector<LoopbackWebSocketServer::Frame> {{true, "first"}, {true, "second"}}));
}

// Half-way the client pings; a peer that answers nothing at all is given up at the limit.
TEST_F(WebSocketTest, AnOpenConnectionThatStaysSilentEndsWithAnError)
{
    server_.setUpgradeAnswer(LoopbackWebSocketServer::UpgradeAnswer::acceptThenFallSilent);
    URLRequest request {NSURL::URLWithString(server_.url()), 60.0};
    // Far below the 60 s given to the request itself, so it is the idle limit that ends the
    // connection.
    request.idleInterval = 0.2;
    auto client = WebSocket::create(request);
    client->setDelegate(delegate_);
    client->connect();
    ASSERT_TRUE(waitForEvents("connected"));
    ASSERT_TRUE(waitForEvents("error"));
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"connected", "error"}));
}

// The old connection, opening or open, is given up or closed without another word to the delegate.
TEST_F(WebSocketTest, ConnectWhileOpeningOrOpenReplacesTheConnection)
{
    auto client = makeClient(server_.url());
    client->connect();
    // Replaces an attempt that is still under way. The abandoned one must leave no "cancelled" and
    // no "error".
    client->connect();
    ASSERT_TRUE(waitForEvents("connected"));
    client->connect();
    // The second "connected" belongs to the third connect(), which replaced an open connection.
    ASSERT_TRUE(waitForEvents("connected", 2));
    ASSERT_TRUE(runUntil([&] { return !server_.receivedCloses().empty(); }));
    // The replaced open connection is still closed properly, with code 1000, although the delegate
    // hears nothing of it.
    EXPECT_EQ(server_.receivedCloses().front().code, 1000);
    // Handled in order: once "probe" arrives, everything before it has been handled too.
    client->write("probe");
    ASSERT_TRUE(waitForServerFrames(1));
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"connected", "connected"}));
}

TEST_F(WebSocketTest, ConnectWhileClosingOpensOnceTheCloseHasCompleted)
{
    auto client = connectedClient();
    client->disconnect();
    // Called while the close is still under way. The new connection waits for it, which is why
    // "cancelled" comes before the second "connected".
    client->connect();
    ASSERT_TRUE(waitForEvents("connected", 2));
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"connected", "cancelled", "connected"}));
    EXPECT_TRUE(runUntil([&] { return server_.openedConnectionCount() == 2; }));
}

TEST_F(WebSocketTest, DisconnectWhileOpeningAbortsTheOpeningAsCancelled)
{
    server_.setUpgradeAnswer(LoopbackWebSocketServer::UpgradeAnswer::never);
    auto client = makeClient(server_.url());
    client->connect();
    // Accepted but not answered: from here on the client is certainly in the middle of opening
    // when disconnect() is called.
    ASSERT_TRUE(runUntil([&] { return server_.acceptedConnectionCount() == 1; }));
    client->disconnect();
    ASSERT_TRUE(waitForEvents("cancelled"));
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"cancelled"}));
}

TEST_F(WebSocketTest, DestroyingAConnectedClientDropsTheConnectionAndReportsNothing)
{
    auto client = connectedClient();
    // May still be on its way when the client is destroyed, and must not reach the delegate
    // afterwards.
    server_.sendText("in flight");
    client.reset();
    ASSERT_TRUE(runUntil([&] { return !server_.hasOpenConnection(); }));
    // Runs what the client may have left on the main queue, so that a late event would show up in
    // the list.
    runOnce();
    EXPECT_EQ(delegate_->names(), (std::vector<std::string> {"connected"}));
}

TEST_F(WebSocketTest, DestroyingAnOpeningClientReturns)
{
    server_.setUpgradeAnswer(LoopbackWebSocketServer::UpgradeAnswer::never);
    auto client = makeClient(server_.url());
    client->connect();
    ASSERT_TRUE(runUntil([&] { return server_.acceptedConnectionCount() == 1; }));
    // The upgrade will not be answered, so the destructor has to abandon the opening itself. If it
    // waited for an answer, the test would hang here.
    client.reset();
    runOnce();
    // Neither "cancelled" nor "error" is reported: destroying a client is silent, unlike
    // disconnect().
    EXPECT_TRUE(delegate_->events.empty());
}
