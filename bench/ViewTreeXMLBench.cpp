#include "kit/Figures.h"
#include "kit/LibXml2Parse.h"
#include "kit/SampleSceneSize.h"
#include "kit/WarmRuns.h"
#include "scene/TVDemoIdentifiers.h"
#include "scene/TVDemoScene.h"
#include "viewtree/build/ViewConverter+BuildXML.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"

#include <Foundation/NSRunLoop.h>
#include <UIKit/UIWindow.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// The view-tree XML on the sample scene, each step timed beside libxml2 doing the matching work
// on the same text in the same iteration, so that the ratio is the figure: the machine's speed
// and load cancel out. Each side is timed warm (warmSeconds) and has freed what it made before
// the other runs. Runs on main, as the builder's reads do.

namespace {

using Clock = std::chrono::steady_clock;

// The text of the scene's tree for option; identifiers stay on the views, so every build of
// it gives the same text.
std::string treeText(
    const velmora::ViewConverter& converter, UIView& root, const velmora::XMLBuildOption& option)
{
    const auto tree = velmora::buildXMLForEvaluation(converter, root, option);
    return tree && tree->text() ? tree->text()->text : std::string();
}

} // namespace

// Walking the views and writing the basic tree's text, as a selection does before it parses it,
// beside parsing that text.
static void BM_ViewTreeTextBesideParse(benchmark::State& state)
{
    retainFreedMemory();
    const auto scene
        = tvdemo::makeTVDemoScene({.posterCount = posterCountFor(static_cast<std::size_t>(state.range(0)))});
    NSRunLoop::mainRunLoop().runOnce();
    const velmora::ViewConverter converter;
    const auto text = treeText(converter, *scene.window, velmora::XMLBuildOption::basic());
    const auto build = [&] {
        const auto start = Clock::now();
        const auto tree
            = velmora::buildXMLForEvaluation(converter, *scene.window, velmora::XMLBuildOption::basic());
        const auto seconds = secondsSince(start);
        benchmark::DoNotOptimize(tree);
        return seconds;
    };
    PairedTimes times;
    for (auto _ : state) {
        const auto agent = warmSeconds(build);
        const auto reference = warmSeconds([&] { return parseSeconds(text); });
        state.SetIterationTime(agent);
        times.add(agent, reference);
    }
    state.counters["views"] = static_cast<double>(viewCount(*scene.window));
    times.report(state, "build", "parse");
    tvdemo::disconnectTVDemoScene(scene);
}
BENCHMARK(BM_ViewTreeTextBesideParse)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A selectors query from the views to its element reply, beside parsing the same text and
// evaluating the same query.
static void BM_SelectorsQueryBesideParseAndEvaluate(benchmark::State& state)
{
    retainFreedMemory();
    const auto scene
        = tvdemo::makeTVDemoScene({.posterCount = posterCountFor(static_cast<std::size_t>(state.range(0)))});
    NSRunLoop::mainRunLoop().runOnce();
    const velmora::ViewConverter converter;
    const std::string query
        = std::string("//*[@accessibilityIdentifier = '") + tvdemo::identifiers::homePlay + "']";
    const auto option = velmora::XMLBuildOption::selectors(query);
    const auto text = treeText(converter, *scene.window, option);
    bool foundOne = true;
    const auto select = [&] {
        const auto start = Clock::now();
        const auto tree = velmora::buildXMLForEvaluation(converter, *scene.window, option);
        const auto results = tree->evaluate(query);
        const auto reply = results.empty() || !results.front().elementJSON
            ? std::string()
            : results.front().elementJSON->dump();
        const auto seconds = secondsSince(start);
        benchmark::DoNotOptimize(reply);
        foundOne = foundOne && results.size() == 1;
        return seconds; // the tree and its document go here, before the reference runs
    };
    PairedTimes times;
    for (auto _ : state) {
        const auto agent = warmSeconds(select);
        const auto reference = warmSeconds([&] { return parseAndEvaluateSeconds(text, query); });
        state.SetIterationTime(agent);
        times.add(agent, reference);
    }
    if (!foundOne)
        state.SkipWithError("the query found no single element");
    state.counters["views"] = static_cast<double>(viewCount(*scene.window));
    times.report(state, "query", "libxml2");
    tvdemo::disconnectTVDemoScene(scene);
}
BENCHMARK(BM_SelectorsQueryBesideParseAndEvaluate)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
