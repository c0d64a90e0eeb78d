// Set text on the wire: a "setText" request from the moment the server writes it until its reply
// has arrived, through the real agent, into the sample app's promotion-code field and its search
// bar on the Search tab, each with the app's search controller as its delegate. A short and a
// long value take turns, so that each pair sees the same machine.
//
// Figures: growth_ratio, the long value's time over the short one's in the same pair (a cost per
// character that does not grow with the text gives the ratio of the lengths), as its median and
// least; each length's median time; and peak_MB, the process's peak resident set at the end, in
// megabytes.

#include "kit/AgentUnderBench.h"
#include "kit/BlockingWebSocketServer.h"
#include "kit/Figures.h"
#include "kit/ProcessStatus.h"
#include "kit/StandardErrorSilenced.h"
#include "kit/TimedExchange.h"
#include "scene/TVDemoScene.h"

#include <Foundation/NSRunLoop.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Capitals only: the code field's delegate refuses anything else.
std::string capitals(std::size_t length)
{
    std::string text(length, 'A');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>('A' + i % 26);
    return text;
}

void timeSetText(benchmark::State& state, const std::string& identifier)
{
    BlockingWebSocketServer* server = connectedAgentServer();
    if (!server) {
        state.SkipWithError("the agent did not connect");
        return;
    }
    const StandardErrorSilenced silenced;
    const auto scene = tvdemo::makeTVDemoScene({.tab = tvdemo::TVDemoTab::search});
    NSRunLoop::mainRunLoop().runOnce();
    const std::string shortValue = capitals(static_cast<std::size_t>(state.range(0)));
    const std::string longValue = capitals(static_cast<std::size_t>(state.range(1)));

    std::int64_t uid = 1;
    boost::beast::flat_buffer reply;
    // The seconds one request took; none when it went unanswered or the text did not take.
    const auto setText = [&](const std::string& value) -> std::optional<double> {
        const std::string request = nlohmann::json::array(
            {"dataGrabber",
                {{"type", "setText"}, {"uid", uid}, {"value", value},
                    {"selector", {{"xpath", "//*[@accessibilityIdentifier='" + identifier + "']"}}}}})
                                        .dump();
        const auto seconds = timedExchange(*server, request, -uid, reply);
        const auto answer
            = nlohmann::json::parse(boost::beast::buffers_to_string(reply.data()), nullptr, false);
        const bool took = answer == nlohmann::json::array({"dataGrabber", {{"setText", true}, {"uid", uid}}});
        ++uid;
        return seconds && took ? seconds : std::nullopt;
    };

    if (!setText(shortValue)) {
        state.SkipWithError("set text went unanswered or did not take");
        tvdemo::disconnectTVDemoScene(scene);
        return;
    }
    PairedTimes growth;
    for (auto _ : state) {
        const auto shortSeconds = setText(shortValue);
        const auto longSeconds = setText(longValue);
        if (!shortSeconds || !longSeconds) {
            state.SkipWithError("set text went unanswered or did not take");
            break;
        }
        state.SetIterationTime(*longSeconds);
        growth.add(*longSeconds, *shortSeconds);
    }
    growth.report(state, "chars_" + std::to_string(state.range(1)), "chars_" + std::to_string(state.range(0)),
        "growth_");
    if (const auto peak = statusBytes("VmHWM"))
        state.counters["peak_MB"] = *peak / 1e6;
    tvdemo::disconnectTVDemoScene(scene);
}

} // namespace

static void BM_SetTextIntoTheCodeField(benchmark::State& state)
{
    timeSetText(state, "search.code");
}
static void BM_SetTextIntoTheSearchBar(benchmark::State& state)
{
    timeSetText(state, "search.bar");
}
// Each iteration is one pair: the short value, then the long one (the time reported).
BENCHMARK(BM_SetTextIntoTheCodeField)
    ->Args({10'000, 100'000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK(BM_SetTextIntoTheSearchBar)
    ->Args({10'000, 100'000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
