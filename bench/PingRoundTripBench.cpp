// Ping round trips through the agent beside a plain Beast client, against the same kind of
// server: the server writes ["ping", N] and waits for the pong. The agent parses the frame on
// the main run loop and answers from there; the plain client answers straight from its reading
// thread. The figure is agent round trips per second over plain ones.

#include "support/ScopedEnvironmentVariable.h"
#include "support/ScopedReachabilityFactory.h"
#include "support/ScriptableReachabilityMonitor.h"
#include "support/TemporaryDirectory.h"

#include <velmora/Velmora.h>

#include <Foundation/NSRunLoop.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace net = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;

namespace {

constexpr int roundTripsPerIteration = 200;

std::string readText(websocket::stream<tcp::socket>& stream)
{
    boost::beast::flat_buffer buffer;
    stream.read(buffer);
    return boost::beast::buffers_to_string(buffer.data());
}

// Accepts one WebSocket client on 127.0.0.1 and, on request, times batches of ping round trips
// on a thread of its own.
class PingServer {
public:
    PingServer()
        : acceptor_(io_, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0))
    {
    }

    std::string url() const
    {
        return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/device";
    }

    // Blocks until a client has connected; skipping skipFrames frames it sends first.
    void accept(int skipFrames)
    {
        stream_ = std::make_unique<websocket::stream<tcp::socket>>(acceptor_.accept());
        stream_->accept();
        for (int i = 0; i < skipFrames; ++i)
            readText(*stream_);
    }

    // Drops the connection, which ends the client's reading.
    void close()
    {
        boost::system::error_code ignored;
        stream_->next_layer().close(ignored); // Closing twice is harmless either way.
    }

    // Runs a batch on a worker; done turns true when every pong has come back.
    std::jthread runBatch(std::atomic<bool>& done)
    {
        return std::jthread([this, &done] {
            for (int i = 0; i < roundTripsPerIteration; ++i) {
                stream_->text(true);
                stream_->write(net::buffer("[\"ping\", " + std::to_string(i) + "]"));
                readText(*stream_);
            }
            done = true;
        });
    }

private:
    net::io_context io_;
    tcp::acceptor acceptor_;
    std::unique_ptr<websocket::stream<tcp::socket>> stream_;
};

// A plain client that answers each ping frame with its pong frame from its reading thread.
class PlainClient {
public:
    explicit PlainClient(std::uint16_t port)
        : thread_([this, port] { run(port); })
    {
    }

private:
    void run(std::uint16_t port)
    {
        net::io_context io;
        websocket::stream<tcp::socket> stream(io);
        stream.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
        stream.handshake("127.0.0.1", "/device");
        boost::beast::error_code error;
        for (;;) {
            boost::beast::flat_buffer buffer;
            stream.read(buffer, error);
            if (error)
                return;
            const std::string frame = boost::beast::buffers_to_string(buffer.data());
            const auto comma = frame.find(',');
            stream.text(true);
            stream.write(net::buffer("[\"pong\"," + frame.substr(comma + 1)), error);
            if (error)
                return;
        }
    }

    std::jthread thread_;
};

double plainRoundTripsPerSecond = 0;

std::uint16_t portOf(const std::string& url)
{
    const auto colon = url.rfind(':');
    return static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1)));
}

} // namespace

static void BM_PingRoundTripPlainBeastClient(benchmark::State& state)
{
    PingServer server;
    PlainClient client(portOf(server.url()));
    server.accept(/*skipFrames=*/0);
    double seconds = 0;
    for (auto _ : state) {
        std::atomic<bool> done {false};
        const auto start = std::chrono::steady_clock::now();
        {
            auto batch = server.runBatch(done);
        }
        const double elapsed
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    state.SetItemsProcessed(state.iterations() * roundTripsPerIteration);
    plainRoundTripsPerSecond = roundTripsPerIteration * static_cast<double>(state.iterations()) / seconds;
    server.close(); // so that the client's thread ends before it is joined
}
BENCHMARK(BM_PingRoundTripPlainBeastClient)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_PingRoundTripThroughTheAgent(benchmark::State& state)
{
    // The agent of this process: started once, against this benchmark's server.
    static TemporaryDirectory caches;
    static ScopedEnvironmentVariable cacheHome("XDG_CACHE_HOME", caches.path());
    static PingServer server;
    static ScopedEnvironmentVariable gate("velmora", "true");
    static ScopedEnvironmentVariable domain("domain", server.url());
    static std::shared_ptr<ScriptableReachabilityMonitor> monitor;
    static ScopedReachabilityFactory factory([] {
        monitor = std::make_shared<ScriptableReachabilityMonitor>();
        return monitor;
    });
    static const bool connected = [] {
        auto& loop = NSRunLoop::mainRunLoop();
        velmora::VelmoraLauncher::instance()->start();
        monitor->postReachable();
        std::atomic<bool> accepted {false};
        std::jthread acceptor([&] {
            server.accept(/*skipFrames=*/1); // the registration
            accepted = true;
        });
        return loop.runUntil([&] { return accepted.load(); }, 30.0);
    }();
    if (!connected) {
        state.SkipWithError("the agent did not connect");
        return;
    }
    auto& loop = NSRunLoop::mainRunLoop();
    double seconds = 0;
    for (auto _ : state) {
        std::atomic<bool> done {false};
        const auto start = std::chrono::steady_clock::now();
        auto batch = server.runBatch(done);
        loop.runUntil([&] { return done.load(); }, 60.0);
        batch.join();
        const double elapsed
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    state.SetItemsProcessed(state.iterations() * roundTripsPerIteration);
    const double agentRoundTripsPerSecond
        = roundTripsPerIteration * static_cast<double>(state.iterations()) / seconds;
    // Runs after the plain client's benchmark, which leaves its rate behind.
    if (plainRoundTripsPerSecond > 0)
        state.counters["agentToPlain"] = agentRoundTripsPerSecond / plainRoundTripsPerSecond;
}
BENCHMARK(BM_PingRoundTripThroughTheAgent)->UseManualTime()->Unit(benchmark::kMillisecond);
