// A suggestion request on the wire ("getSuggestedElements", with its structure), beside a
// get-structure request on the same scene in the same round, through the real agent (its log
// lines and dumps included), on the sample scene with 1,250 and with 5,000 posters. Both scenes
// are built once and take turns as the app's only scene, so that each round times both sizes on
// the same machine.
//
// Figures, each the median and the least over the rounds:
// - postersN_ratio: the suggestion request's time over the structure request's, at N posters;
// - growth_ratio: the suggestion request's time at 5,000 posters over its time at 1,250 (linear cost
//   gives 4); structureGrowth_ratio: the same for the structure request.

#include "kit/AdminReplies.h"
#include "kit/AgentUnderBench.h"
#include "kit/BlockingWebSocketServer.h"
#include "kit/Figures.h"
#include "kit/StandardErrorSilenced.h"
#include "kit/TimedExchange.h"
#include "scene/TVDemoScene.h"

#include <Foundation/NSRunLoop.h>
#include <UIKit/UIApplication.h>
#include <UIKit/UIWindowScene.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::array<std::size_t, 2> posterCounts {1'250, 5'000};

// Whether the frame in reply is the suggestion reply to uid, with the window at the top of its
// structure and the elements it suggests.
bool isSuggestionReply(const boost::beast::flat_buffer& reply, std::int64_t uid)
{
    const auto payload = structureReply(reply, uid, "suggestedElements");
    return payload && !payload->value("elements", nlohmann::json()).empty();
}

struct RoundTimes {
    double suggestions = 0;
    double structure = 0;
};

} // namespace

static void BM_SuggestionsBesideStructureOnTheWire(benchmark::State& state)
{
    BlockingWebSocketServer* server = connectedAgentServer();
    if (!server) {
        state.SkipWithError("the agent did not connect");
        return;
    }
    const StandardErrorSilenced silenced;
    auto& loop = NSRunLoop::mainRunLoop();
    auto& application = UIApplication::sharedApplication();
    std::vector<tvdemo::TVDemoScene> scenes;
    for (const auto count : posterCounts) {
        scenes.push_back(tvdemo::makeTVDemoScene({.posterCount = count}));
        loop.runOnce();
        application.disconnectScene(scenes.back().windowScene);
    }

    std::int64_t uid = 1;
    boost::beast::flat_buffer reply;
    // Both requests on one scene, shown alone; none when either went wrong.
    const auto round = [&](const tvdemo::TVDemoScene& scene) -> std::optional<RoundTimes> {
        application.connectScene(scene.windowScene);
        RoundTimes times;
        const auto suggestions
            = timedExchange(*server, adminCommandFrame("getSuggestedElements", uid), -uid, reply);
        const bool suggested = suggestions && isSuggestionReply(reply, uid);
        ++uid;
        const auto structure = timedExchange(*server, adminCommandFrame("getStructure", uid), -uid, reply);
        const bool structured = structure && structureReply(reply, uid, "structure").has_value();
        ++uid;
        application.disconnectScene(scene.windowScene);
        if (!suggested || !structured)
            return std::nullopt;
        return RoundTimes {*suggestions, *structure};
    };

    // Warm-up: the reply buffer grows to its largest size once.
    for (const auto& scene : scenes) {
        if (!round(scene)) {
            state.SkipWithError("a request went unanswered or was answered wrongly");
            return;
        }
    }
    std::array<PairedTimes, posterCounts.size()> vsStructure;
    PairedTimes growth;
    PairedTimes structureGrowth;
    for (auto _ : state) {
        std::array<RoundTimes, posterCounts.size()> times;
        bool failed = false;
        for (std::size_t i = 0; i < scenes.size() && !failed; ++i) {
            const auto measured = round(scenes[i]);
            failed = !measured;
            if (measured)
                times[i] = *measured;
        }
        if (failed) {
            state.SkipWithError("a request went unanswered or was answered wrongly");
            break;
        }
        state.SetIterationTime(times.back().suggestions);
        for (std::size_t i = 0; i < times.size(); ++i)
            vsStructure[i].add(times[i].suggestions, times[i].structure);
        growth.add(times.back().suggestions, times.front().suggestions);
        structureGrowth.add(times.back().structure, times.front().structure);
    }
    for (std::size_t i = 0; i < posterCounts.size(); ++i) {
        const std::string size = std::to_string(posterCounts[i]);
        vsStructure[i].report(state, "suggestions", "structure", "posters" + size + "_");
    }
    growth.report(state, "suggestions_large", "suggestions_small", "growth_");
    structureGrowth.report(state, "structure_large", "structure_small", "structureGrowth_");
}
// Each iteration is one round: both requests at each size; the time reported is the suggestion
// request's at 5,000 posters.
BENCHMARK(BM_SuggestionsBesideStructureOnTheWire)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);
