#include "kit/Figures.h"
#include "kit/LibXml2Parse.h"
#include "kit/SampleSceneSize.h"
#include "scene/TVDemoIdentifiers.h"
#include "scene/TVDemoScene.h"
#include "viewtree/ViewConverter+BuildXML.h"
#include "viewtree/ViewConverter.h"
#include "viewtree/XMLAdapter.h"
#include "viewtree/XMLBuildOption.h"

#include <Foundation/NSRunLoop.h>
#include <UIKit/UIWindow.h>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// The view-tree XML on the sample scene, each step timed beside libxml2 doing the matching work
// on the same text in the same iteration, so that the ratio is the figure: the machine's speed
// and load cancel out. Runs on main, as the builder's reads do.

namespace {

using Clock = std::chrono::steady_clock;

double parseAndEvaluateSeconds(const std::string& text, const std::string& query)
{
    const auto start = Clock::now();
    xmlDoc* document = xmlReadMemory(text.c_str(), static_cast<int>(text.size() + 1), "", nullptr, 97);
    xmlXPathContext* context = xmlXPathNewContext(document);
    context->node = xmlDocGetRootElement(document);
    xmlXPathObject* result = xmlXPathEvalExpression(BAD_CAST query.c_str(), context);
    const auto seconds = secondsSince(start);
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    xmlFreeDoc(document);
    return seconds;
}

} // namespace

// Walking the views and writing the basic tree's text, as a selection does before it parses it,
// beside parsing that text.
static void BM_ViewTreeTextBesideParse(benchmark::State& state)
{
    const auto scene
        = tvdemo::makeTVDemoScene({.posterCount = posterCountFor(static_cast<std::size_t>(state.range(0)))});
    NSRunLoop::mainRunLoop().runOnce();
    const velmora::ViewConverter converter;
    PairedTimes times;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto tree
            = velmora::buildXMLForEvaluation(converter, *scene.window, velmora::XMLBuildOption::basic());
        const auto build = secondsSince(start);
        const auto parse = parseSeconds(tree->text()->text);
        state.SetIterationTime(build);
        times.add(build, parse);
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
    const auto scene
        = tvdemo::makeTVDemoScene({.posterCount = posterCountFor(static_cast<std::size_t>(state.range(0)))});
    NSRunLoop::mainRunLoop().runOnce();
    const velmora::ViewConverter converter;
    const std::string query
        = std::string("//*[@accessibilityIdentifier = '") + tvdemo::identifiers::homePlay + "']";
    PairedTimes times;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto tree = velmora::buildXMLForEvaluation(
            converter, *scene.window, velmora::XMLBuildOption::selectors(query));
        const auto results = tree->evaluate(query);
        const auto reply = results.empty() || !results.front().elementJSON
            ? std::string()
            : results.front().elementJSON->dump();
        const auto selection = secondsSince(start);
        benchmark::DoNotOptimize(reply);
        const auto library = parseAndEvaluateSeconds(tree->text()->text, query);
        state.SetIterationTime(selection);
        times.add(selection, library);
        if (results.size() != 1)
            state.SkipWithError("the query found no single element");
    }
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
