// The sample app's start, as a process of its own: from its launch with the agent switched on
// until a server on loopback has received the agent's "register", with 2,500 and with 10,000
// posters in Home's grid. The two sizes take turns, so that each pair sees the same machine.
//
// Figures: growth_ratio, the time at 10,000 posters over the time at 2,500 in the same pair (cost that
// grows linearly with the posters gives at most 4, less what every start pays), as its median and
// least; and each size's median time.

#include "kit/Figures.h"
#include "support/LoopbackWebSocketServer.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::size_t smallPosterCount = 2'500;
constexpr std::size_t largePosterCount = 10'000;
constexpr double startTimeoutSeconds = 120;

std::size_t registersReceived(const LoopbackWebSocketServer& server)
{
    std::size_t count = 0;
    for (const auto& frame : server.receivedFrames())
        count += frame.payload.starts_with("[\"register\"") ? 1 : 0;
    return count;
}

// The sample app with the agent switched on against server, its caches in cachesPath, its output
// thrown away; its process id, or none when it could not be started.
std::optional<pid_t> launchApp(
    const LoopbackWebSocketServer& server, std::size_t posters, const std::string& cachesPath)
{
    std::vector<std::string> environment {"velmora=true", "domain=" + server.url("127.0.0.1", "/device"),
        "XDG_CACHE_HOME=" + cachesPath, "appId=tv.velmora.bench"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        if (!entry.starts_with("velmora=") && !entry.starts_with("domain=")
            && !entry.starts_with("XDG_CACHE_HOME="))
            environment.emplace_back(entry);
    }
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = TV_DEMO_PROGRAM;
    std::string option = "--posters";
    std::string count = std::to_string(posters);
    std::vector<char*> argv {program.data(), option.data(), count.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return std::nullopt;
    return pid;
}

// Seconds from the app's launch until its agent registered; none when it did not within the
// time-out, or the app ended first. The app is stopped afterwards, untimed.
std::optional<double> secondsToRegister(
    const LoopbackWebSocketServer& server, std::size_t posters, const std::string& cachesPath)
{
    const std::size_t before = registersReceived(server);
    const auto start = std::chrono::steady_clock::now();
    const auto pid = launchApp(server, posters, cachesPath);
    if (!pid)
        return std::nullopt;
    std::optional<double> seconds;
    for (;;) {
        if (registersReceived(server) > before) {
            seconds = secondsSince(start);
            break;
        }
        int status = 0;
        if (::waitpid(*pid, &status, WNOHANG) == *pid)
            return std::nullopt; // ended without registering
        if (secondsSince(start) > startTimeoutSeconds)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(*pid, SIGTERM);
    int status = 0;
    ::waitpid(*pid, &status, 0);
    return seconds;
}

} // namespace

static void BM_SampleAppStartToRegistration(benchmark::State& state)
{
    LoopbackWebSocketServer server;
    TemporaryDirectory caches;
    PairedTimes growth;
    for (auto _ : state) {
        const auto small = secondsToRegister(server, smallPosterCount, caches.path());
        const auto large = secondsToRegister(server, largePosterCount, caches.path());
        if (!small || !large) {
            state.SkipWithError("the app's agent did not register within two minutes");
            break;
        }
        state.SetIterationTime(*large);
        growth.add(*large, *small);
    }
    growth.report(state, "posters_" + std::to_string(largePosterCount),
        "posters_" + std::to_string(smallPosterCount), "growth_");
}
// Each iteration is one pair: a start with 2,500 posters, then one with 10,000 (the time reported).
BENCHMARK(BM_SampleAppStartToRegistration)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
