// Ping round trips through the agent beside a plain Beast client, against the same kind of
// server: the server writes ["ping", N] and waits for the pong. The agent parses the frame on
// the main run loop and answers from there; the plain client answers straight from its reading
// thread. The two take turns, batch by batch, in one run, so that both see the same machine;
// the figures are the median and the least of the per-pair ratios of agent round trips per
// second over plain ones.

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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

    // Runs a batch on a worker; done turns true when every pong has come back. A closed
    // connection ends the batch early, with done left false.
    std::jthread runBatch(std::atomic<bool>& done)
    {
        return std::jthread([this, &done] {
            boost::beast::error_code error;
            for (int i = 0; i < roundTripsPerIteration; ++i) {
                stream_->text(true);
                stream_->write(net::buffer("[\"ping\", " + std::to_string(i) + "]"), error);
                boost::beast::flat_buffer reply;
                if (!error)
                    stream_->read(reply, error);
                if (error)
                    return;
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

std::uint16_t portOf(const std::string& url)
{
    const auto colon = url.rfind(':');
    return static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1)));
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

static void BM_PingRoundTripAgentBesidePlainBeastClient(benchmark::State& state)
{
    // The agent of this process: started once, against this benchmark's server.
    static TemporaryDirectory caches;
    static ScopedEnvironmentVariable cacheHome("XDG_CACHE_HOME", caches.path());
    static PingServer agentServer;
    static ScopedEnvironmentVariable gate("velmora", "true");
    static ScopedEnvironmentVariable domain("domain", agentServer.url());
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
            agentServer.accept(/*skipFrames=*/1); // the registration
            accepted = true;
        });
        return loop.runUntil([&] { return accepted.load(); }, 30.0);
    }();
    if (!connected) {
        state.SkipWithError("the agent did not connect");
        return;
    }
    PingServer plainServer;
    PlainClient client(portOf(plainServer.url()));
    plainServer.accept(/*skipFrames=*/0);

    auto& loop = NSRunLoop::mainRunLoop();
    std::vector<double> ratios;
    for (auto _ : state) {
        std::atomic<bool> agentDone {false};
        const auto agentStart = std::chrono::steady_clock::now();
        auto agentBatch = agentServer.runBatch(agentDone);
        if (!loop.runUntil([&] { return agentDone.load(); }, 60.0)) {
            agentServer.close(); // ends the batch, which waits for a pong
            state.SkipWithError("the agent did not answer every ping within a minute");
            break;
        }
        agentBatch.join();
        const double agentElapsed = secondsSince(agentStart);

        std::atomic<bool> plainDone {false};
        const auto plainStart = std::chrono::steady_clock::now();
        plainServer.runBatch(plainDone).join();
        const double plainElapsed = secondsSince(plainStart);

        state.SetIterationTime(agentElapsed);
        // Round trips per second of the agent over those of the plain client.
        ratios.push_back(plainElapsed / agentElapsed);
    }
    plainServer.close(); // so that the client's thread ends before it is joined
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty()) {
        state.counters["agentToPlainMedian"] = ratios[ratios.size() / 2];
        state.counters["agentToPlainMin"] = ratios.front();
    }
    state.SetItemsProcessed(state.iterations() * roundTripsPerIteration);
}
// Each iteration is one pair: a batch through the agent (the time reported), then a plain one.
BENCHMARK(BM_PingRoundTripAgentBesidePlainBeastClient)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
