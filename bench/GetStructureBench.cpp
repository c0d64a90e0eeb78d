// A get-structure request on the wire, from the moment the server writes the request frame to
// the moment the whole reply frame has arrived back, through the real agent (its log lines and
// dumps included), on the sample scene; beside libxml2 parsing the basic XML text of the same
// scene in the same iteration, so that the ratio is the figure. Each side is timed warm: the
// timed request comes straight after another request, the timed parse straight after another
// parse.
//
// Memory: the rise of the process's resident set over the idle agent while a request runs, the
// untimed one before the timed request. Before it the heap's free memory goes back to the
// system (malloc_trim), the resident set is read, and the kernel's high-water mark is set to it
// (writing "5" to /proc/self/clear_refs); after the reply the high-water mark (VmHWM) is read.
// The kernel keeps that mark on every page it maps, so no short peak is missed, whatever thread
// or allocator takes the memory. The server's receive buffer is touched in full before the
// first request measured and reused, so it adds nothing to the rise.

#include "kit/AdminReplies.h"
#include "kit/AgentUnderBench.h"
#include "kit/BlockingWebSocketServer.h"
#include "kit/Figures.h"
#include "kit/LibXml2Parse.h"
#include "kit/ProcessStatus.h"
#include "kit/SampleSceneSize.h"
#include "kit/StandardErrorSilenced.h"
#include "kit/TimedExchange.h"
#include "kit/WarmRuns.h"
#include "scene/TVDemoScene.h"
#include "viewtree/build/ViewConverter+BuildXML.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLElement.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"

#include <Foundation/NSRunLoop.h>
#include <UIKit/UIWindow.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

// Gives free heap memory back and makes the current resident set the high-water mark; the
// resident set then, or none when the kernel does not offer the reset.
std::optional<double> resetPeakMemory()
{
    malloc_trim(0);
    const auto resident = statusBytes("VmRSS");
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.close();
    if (!clearRefs || !resident)
        return std::nullopt;
    return resident;
}

} // namespace

static void BM_GetStructureOnTheWireBesideParse(benchmark::State& state)
{
    retainFreedMemory();
    BlockingWebSocketServer* server = connectedAgentServer();
    if (!server) {
        state.SkipWithError("the agent did not connect");
        return;
    }
    const StandardErrorSilenced silenced;
    auto& loop = NSRunLoop::mainRunLoop();
    const auto scene
        = tvdemo::makeTVDemoScene({.posterCount = posterCountFor(static_cast<std::size_t>(state.range(0)))});
    loop.runOnce();
    const auto views = static_cast<double>(viewCount(*scene.window));
    // The text the request builds on its way; identifiers are kept on the views, so it is the
    // same every time.
    const std::string text = [&] {
        const velmora::ViewConverter converter;
        const auto tree
            = velmora::buildXML(converter, *scene.window, velmora::XMLBuildOption::basic(), nullptr);
        return tree && tree->xml() ? tree->xml()->xmlString() : std::string();
    }();

    std::int64_t uid = 1;
    boost::beast::flat_buffer reply;
    const auto exchangeOnce = [&] {
        return timedExchange(*server, adminCommandFrame("getStructure", uid), -uid, reply);
    };
    // Warm-up: the reply buffer grows to its size once, then is touched in full.
    for (int i = 0; i < 2; ++i, ++uid) {
        if (!exchangeOnce() || !structureReply(reply, uid, "structure")) {
            state.SkipWithError("no structure reply");
            tvdemo::disconnectTVDemoScene(scene);
            return;
        }
    }
    const auto replyBytes = static_cast<double>(reply.size());
    reply.consume(reply.size());
    const auto room = reply.prepare(reply.capacity());
    std::memset(room.data(), 0, room.size());

    PairedTimes times;
    std::vector<double> rises;
    for (auto _ : state) {
        const auto idle = resetPeakMemory();
        const auto untimed = exchangeOnce();
        const auto peak = statusBytes("VmHWM");
        ++uid;
        const auto timed = untimed ? exchangeOnce() : std::nullopt;
        ++uid;
        if (!timed) {
            state.SkipWithError("the agent did not answer, or not within two minutes");
            break;
        }
        const double parse = warmSeconds([&] { return parseSeconds(text); });
        state.SetIterationTime(*timed);
        times.add(*timed, parse);
        if (idle && peak)
            rises.push_back(*peak - *idle);
    }
    if (!times.empty()) {
        state.counters["views"] = views;
        state.counters["reply_MB"] = replyBytes / 1e6;
        times.report(state, "request", "parse");
    }
    if (!rises.empty()) {
        state.counters["peak_rise_MiB_median"] = median(rises) / (1024 * 1024);
        state.counters["peak_rise_MiB_max"] = maximum(rises) / (1024 * 1024);
    }
    tvdemo::disconnectTVDemoScene(scene);
}
// Each iteration: a request measured for memory, the request timed after it, then the parse.
BENCHMARK(BM_GetStructureOnTheWireBesideParse)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
