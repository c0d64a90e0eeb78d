// What repeating lookups cost the app once the server has gone: 30 "elementProps" requests, each
// repeated every 100 ms, on the sample scene with 500 posters, served for a while, then the server
// drops the connection without a word. Measured is the process's processor time (every thread,
// user and system) over a span of real time: while served, and from 3 to 8 seconds after the drop,
// with the growth of the agent's log file over the same span. Then the agent connects again and
// the requests are cancelled, for the next iteration.
//
// Figures, the median and the largest over the iterations: served_cores and offline_cores (the
// processor time over the span's length), offline_log_kB_per_s.

#include "kit/AgentUnderBench.h"
#include "kit/BlockingWebSocketServer.h"
#include "kit/Figures.h"
#include "kit/StandardErrorSilenced.h"
#include "scene/TVDemoScene.h"

#include <Foundation/NSRunLoop.h>
#include <Foundation/NSTimer.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int chainCount = 30;
constexpr int intervalMilliseconds = 100;
constexpr double servedSeconds = 3;
constexpr double restStartsAfterSeconds = 3;
constexpr double restSeconds = 5;

double processorSeconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The agent's log file, under the caches folder the harness set.
std::filesystem::path agentLogFile()
{
    const char* caches = std::getenv("XDG_CACHE_HOME");
    return std::filesystem::path(caches ? caches : "") / program_invocation_short_name / "Logs" / "Logs.txt";
}

std::uintmax_t agentLogBytes()
{
    std::error_code error;
    const auto size = std::filesystem::file_size(agentLogFile(), error);
    return error ? 0 : size;
}

// Runs the main run loop for seconds as an app's does, asleep until there is work; runUntil()
// would look at its condition every few milliseconds, a cost of the benchmark's own.
void runFor(double seconds)
{
    NSTimer::scheduledTimer(seconds, /*repeats=*/false, [](NSTimer&) { NSRunLoop::mainRunLoop().stop(); });
    NSRunLoop::mainRunLoop().run();
}

// Cores used over the next `seconds` of real time, the main run loop running.
double coresOver(double seconds)
{
    const double before = processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    runFor(seconds);
    return (processorSeconds() - before) / secondsSince(start);
}

std::string grabberFrame(const nlohmann::json& payload)
{
    return nlohmann::json::array({"dataGrabber", payload}).dump();
}

// Reads and drops every frame the agent sends until asked to drop the connection, which it then
// does itself, or the connection ends.
class Drain {
public:
    explicit Drain(BlockingWebSocketServer& server)
        : thread_([this, &server] {
            boost::beast::flat_buffer buffer;
            while (!dropRequested_ && server.read(buffer)) { }
            server.close();
            dropped_ = true;
        })
    {
    }
    // Waits for the drop, the main run loop running: the frame the drain waits for may need it.
    bool dropConnection()
    {
        dropRequested_ = true;
        return NSRunLoop::mainRunLoop().runUntil([this] { return dropped_.load(); }, 30.0);
    }

private:
    std::atomic<bool> dropRequested_ {false};
    std::atomic<bool> dropped_ {false};
    std::jthread thread_;
};

} // namespace

static void BM_RepeatsAfterTheServerDropsTheConnection(benchmark::State& state)
{
    BlockingWebSocketServer* server = connectedAgentServer();
    if (!server) {
        state.SkipWithError("the agent did not connect");
        return;
    }
    const StandardErrorSilenced silenced;
    const auto scene = tvdemo::makeTVDemoScene({.posterCount = 500});
    NSRunLoop::mainRunLoop().runOnce();

    std::int64_t firstUid = 1;
    std::vector<double> served;
    std::vector<double> offline;
    std::vector<double> logRates;
    for (auto _ : state) {
        for (int i = 0; i < chainCount; ++i) {
            server->writeText(grabberFrame({{"type", "elementProps"}, {"uid", firstUid + i},
                {"repeatInterval", intervalMilliseconds}, {"selector", {{"text", "Play"}}}}));
        }
        {
            Drain drain(*server);
            runFor(1.0);
            served.push_back(coresOver(servedSeconds));
            if (!drain.dropConnection()) {
                state.SkipWithError("the agent sent nothing more while served");
                break;
            }
        }
        runFor(restStartsAfterSeconds);
        const auto logBefore = agentLogBytes();
        offline.push_back(coresOver(restSeconds));
        logRates.push_back(static_cast<double>(agentLogBytes() - logBefore) / 1e3 / restSeconds);
        state.SetIterationTime(restSeconds);

        if (!reconnectAgent()) {
            state.SkipWithError("the agent did not connect again");
            break;
        }
        for (int i = 0; i < chainCount; ++i)
            server->writeText(grabberFrame({{"type", "cancelInterval"}, {"cancelInterval", firstUid + i}}));
        firstUid += chainCount;
    }
    if (!offline.empty()) {
        state.counters["served_cores_median"] = median(served);
        state.counters["offline_cores_median"] = median(offline);
        state.counters["offline_cores_max"] = maximum(offline);
        state.counters["offline_log_kB_per_s_median"] = median(logRates);
    }
    tvdemo::disconnectTVDemoScene(scene);
}
// Each iteration is one outage; the time reported is the measured span after the drop.
BENCHMARK(BM_RepeatsAfterTheServerDropsTheConnection)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
