// Ping round trips through the agent beside a plain Beast client, against the same kind of
// server: the server writes ["ping", N] and waits for the pong. The agent parses the frame on
// the main run loop and answers from there; the plain client answers straight from its reading
// thread. The two take turns, batch by batch, in one run, so that both see the same machine;
// the figures are the median and the least of the per-pair ratios of agent round trips per
// second over plain ones.

#include "kit/AgentUnderBench.h"
#include "kit/BlockingWebSocketServer.h"
#include "kit/Figures.h"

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

// Times a batch of ping round trips from server on a worker; done turns true when every pong
// has come back. A closed connection ends the batch early, with done left false.
std::jthread runBatch(BlockingWebSocketServer& server, std::atomic<bool>& done)
{
    return std::jthread([&server, &done] {
        boost::beast::flat_buffer reply;
        for (int i = 0; i < roundTripsPerIteration; ++i) {
            if (!server.writeText("[\"ping\", " + std::to_string(i) + "]") || !server.read(reply))
                return;
        }
        done = true;
    });
}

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

} // namespace

static void BM_PingRoundTripAgentBesidePlainBeastClient(benchmark::State& state)
{
    BlockingWebSocketServer* agentServer = connectedAgentServer();
    if (!agentServer) {
        state.SkipWithError("the agent did not connect");
        return;
    }
    BlockingWebSocketServer plainServer;
    PlainClient client(plainServer.port());
    plainServer.accept(/*skipFrames=*/0);

    auto& loop = NSRunLoop::mainRunLoop();
    std::vector<double> ratios;
    for (auto _ : state) {
        std::atomic<bool> agentDone {false};
        const auto agentStart = std::chrono::steady_clock::now();
        auto agentBatch = runBatch(*agentServer, agentDone);
        if (!loop.runUntil([&] { return agentDone.load(); }, 60.0)) {
            agentServer->close(); // ends the batch, which waits for a pong
            state.SkipWithError("the agent did not answer every ping within a minute");
            break;
        }
        agentBatch.join();
        const double agentElapsed = secondsSince(agentStart);

        std::atomic<bool> plainDone {false};
        const auto plainStart = std::chrono::steady_clock::now();
        runBatch(plainServer, plainDone).join();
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
