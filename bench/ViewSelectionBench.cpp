#include "viewtree/ViewConverter.h"
#include "viewtree/XMLAdapter.h"
#include "viewtree/XMLBuildOption.h"
#include "viewtree/XMLElement.h"
#include "viewtree/XPathQueries.h"

#include <Foundation/NSRunLoop.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIWindow.h>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// Selections on scenes of rows of labels, each beside libxml2 alone parsing the text of the same
// build and evaluating the same query: the counter "vsLibxml2" is the ratio of the two times.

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

// Seconds per parse and evaluation of query over the text libxml2 alone.
double libxml2Seconds(const std::string& text, const std::string& query)
{
    constexpr int repetitions = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) {
        xmlDocPtr document = xmlReadMemory(text.c_str(), static_cast<int>(text.size() + 1), "", nullptr,
            XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        xmlXPathContextPtr context = xmlXPathNewContext(document);
        context->node = xmlDocGetRootElement(document);
        xmlXPathObjectPtr result
            = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(query.c_str()), context);
        benchmark::DoNotOptimize(result);
        xmlXPathFreeObject(result);
        xmlXPathFreeContext(context);
        xmlFreeDoc(document);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

std::string treeText(
    const velmora::ViewConverter& converter, UIView& root, const velmora::XMLBuildOption& option)
{
    const auto tree = converter.buildXML(root, option, nullptr);
    return tree && tree->xml() ? tree->xml()->xmlString() : std::string();
}

template <typename Selection>
void measure(benchmark::State& state, const std::string& text, const std::string& query, Selection selection)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(selection());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
        / static_cast<double>(state.iterations());
    state.counters["vsLibxml2"] = seconds / libxml2Seconds(text, query);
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
    // A step parses its text twice, as the baseline does once: the ratio reads against one parse.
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

BENCHMARK(BM_SelectByPoint)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StackingStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectBySelectors)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
