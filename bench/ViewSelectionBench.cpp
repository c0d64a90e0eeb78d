#include "kit/Figures.h"
#include "kit/LibXml2Parse.h"
#include "kit/WarmRuns.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLElement.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/xpath/XPathQueries.h"

#include <Foundation/NSRunLoop.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIWindow.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Selections on scenes of rows of labels, each beside libxml2 alone parsing the text of the same
// build and evaluating the same query in the same run: the counters are the ratios.

namespace {

constexpr int labelsPerRow = 9;

std::shared_ptr<UIWindow> makeScene(std::int64_t viewCount)
{
    auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
    window->setHidden(false);
    const std::int64_t rows = viewCount / (labelsPerRow + 1);
    for (std::int64_t row = 0; row < rows; ++row) {
        auto rowView = std::make_shared<UIView>(CGRectMake(0, static_cast<double>(row % 100) * 10, 1920, 10));
        for (int column = 0; column < labelsPerRow; ++column) {
            auto label = std::make_shared<UILabel>(CGRectMake(column * 200.0, 0, 200, 10));
            label->setText("Row " + std::to_string(row) + " column " + std::to_string(column));
            rowView->addSubview(label);
        }
        window->addSubview(rowView);
    }
    return window;
}

using Clock = std::chrono::steady_clock;

// glibc keeps small freed blocks aside and merges them only at the next larger request, which
// then pays for all of them. Asking for such a block here settles what the last free left.
void settleFreedMemory()
{
    void* block = std::malloc(4096);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

// libxml2 alone on the text of a selection's build: the seconds its parse and evaluation of
// query take, and those plus freeing what they made and settling what that free leaves, which a
// selection must do too.
struct LibXml2Seconds {
    double parseAndEvaluate;
    double withFree;
};

LibXml2Seconds libxml2Seconds(const std::string& text, const std::string& query)
{
    const auto start = Clock::now();
    double untilEvaluated = 0;
    {
        const auto evaluation = parseAndEvaluate(text, query);
        untilEvaluated = secondsSince(start);
        benchmark::DoNotOptimize(evaluation.result.get());
    }
    settleFreedMemory();
    return {untilEvaluated, secondsSince(start)};
}

std::string treeText(
    const velmora::ViewConverter& converter, UIView& root, const velmora::XMLBuildOption& option)
{
    const auto tree = converter.buildXML(root, option, nullptr);
    return tree && tree->xml() ? tree->xml()->xmlString() : std::string();
}

// Each iteration times the selection, then libxml2 alone, each warm (warmSeconds) and each done
// with its memory, settled, before the other runs. A selection frees its document, and its time
// includes settling what that leaves; the "withFree_" counters set it beside libxml2 doing the
// same (parse, evaluate, free), the others beside libxml2's parse and evaluation alone.
// "ratio_median" and "ratio_min" are the median and least of the iterations' ratios.
template <typename Selection>
void measure(benchmark::State& state, const std::string& text, const std::string& query, Selection selection)
{
    retainFreedMemory();
    const auto select = [&] {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(selection());
        settleFreedMemory();
        return secondsSince(start);
    };
    PairedTimes plain;
    PairedTimes withFree;
    for (auto _ : state) {
        const auto agent = warmSeconds(select);
        state.SetIterationTime(agent);
        libxml2Seconds(text, query);
        const auto reference = libxml2Seconds(text, query);
        plain.add(agent, reference.parseAndEvaluate);
        withFree.add(agent, reference.withFree);
    }
    plain.report(state, "selection", "libxml2");
    withFree.report(state, "", "libxml2", "withFree_");
}

const std::string pointQueryText = velmora::pointQuery(250, 5);

} // namespace

static void BM_SelectByPoint(benchmark::State& state)
{
    NSRunLoop::mainRunLoop();
    const auto window = makeScene(state.range(0));
    velmora::ViewConverter converter;
    const auto text = treeText(converter, *window, velmora::XMLBuildOption::geometry());
    measure(
        state, text, pointQueryText, [&] { return converter.selectElement(CGPointMake(250, 5), window); });
}

static void BM_StackingStep(benchmark::State& state)
{
    NSRunLoop::mainRunLoop();
    const auto window = makeScene(state.range(0));
    velmora::ViewConverter converter;
    converter.selectElement(CGPointMake(250, 5), window);
    const auto text = treeText(converter, *window, velmora::XMLBuildOption::geometry());
    std::int64_t step = -1;
    // A step parses its text once (the offset and the step share the document), as the baseline does.
    measure(state, text, pointQueryText, [&] {
        step = -step;
        return converter.shiftSelection(step, window);
    });
}

static void BM_SelectBySelectors(benchmark::State& state)
{
    NSRunLoop::mainRunLoop();
    const auto window = makeScene(state.range(0));
    velmora::ViewConverter converter;
    const std::string query = "//UILabel[@text = \"Row 3 column 4\"]";
    const auto text = treeText(converter, *window, velmora::XMLBuildOption::selectors(query));
    measure(state, text, query, [&] { return converter.selectElement(query, window, std::nullopt); });
}

BENCHMARK(BM_SelectByPoint)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StackingStep)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectBySelectors)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
