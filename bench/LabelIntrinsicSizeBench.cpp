// What a label's intrinsic content size costs: the layout engine asks for it whenever it lays a
// label out. Beside it in each iteration, the reference: Cairo measuring the same text in one
// line with its own toy text API, as labels were drawn before Pango set them. A new text is
// laid out by Pango; the same text asked again is answered from the label's layout.
// Sizes: a title of 3 words and a description of 30, for the cost's growth with the text.

#include "kit/Figures.h"

#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace {

std::string words(std::int64_t count, char variant)
{
    std::string text;
    for (std::int64_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : " ") + std::string("word") + char('a' + i % 26) + variant;
    return text;
}

// Cairo's measure of text at pointSize, on a surface of its own, made outside the time.
class CairoMeasure {
public:
    CairoMeasure()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1))
        , cairo_(cairo_create(surface_))
    {
        cairo_select_font_face(cairo_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cairo_, 20);
    }
    ~CairoMeasure()
    {
        cairo_destroy(cairo_);
        cairo_surface_destroy(surface_);
    }
    CairoMeasure(const CairoMeasure&) = delete;
    CairoMeasure& operator=(const CairoMeasure&) = delete;

    double width(const std::string& text)
    {
        cairo_text_extents_t extents;
        cairo_text_extents(cairo_, text.c_str(), &extents);
        return extents.x_advance;
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cairo_;
};

template <typename Work> double timed(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return secondsSince(start);
}

} // namespace

// Each iteration: a new text (two texts taken in turn, so that nothing is answered from before)
// set and measured, then the reference on the same text.
static void BM_LabelIntrinsicSizeOfANewTextBesideCairo(benchmark::State& state)
{
    const std::string texts[] = {words(state.range(0), 'x'), words(state.range(0), 'y')};
    const auto label = std::make_shared<UILabel>();
    label->setFont(UIFont::systemFontOfSize(20));
    label->setNumberOfLines(static_cast<int>(state.range(1)));
    label->setPreferredMaxLayoutWidth(500);
    CairoMeasure cairo;
    PairedTimes times;
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::string& text = texts[turn++ % 2];
        const double agent = timed([&] {
            label->setText(text);
            benchmark::DoNotOptimize(label->intrinsicContentSize());
        });
        const double reference = timed([&] { benchmark::DoNotOptimize(cairo.width(text)); });
        state.SetIterationTime(agent);
        times.add(agent, reference);
    }
    times.report(state, "label", "cairo");
}
BENCHMARK(BM_LabelIntrinsicSizeOfANewTextBesideCairo)
    ->ArgsProduct({{3, 30}, {1, 2}})
    ->ArgNames({"words", "lines"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same text asked again, as a layout pass asks every label.
static void BM_LabelIntrinsicSizeAskedAgainBesideCairo(benchmark::State& state)
{
    const std::string text = words(state.range(0), 'x');
    const auto label = std::make_shared<UILabel>();
    label->setFont(UIFont::systemFontOfSize(20));
    label->setText(text);
    benchmark::DoNotOptimize(label->intrinsicContentSize());
    CairoMeasure cairo;
    PairedTimes times;
    for (auto _ : state) {
        const double agent = timed([&] { benchmark::DoNotOptimize(label->intrinsicContentSize()); });
        const double reference = timed([&] { benchmark::DoNotOptimize(cairo.width(text)); });
        state.SetIterationTime(agent);
        times.add(agent, reference);
    }
    times.report(state, "label", "cairo");
}
BENCHMARK(BM_LabelIntrinsicSizeAskedAgainBesideCairo)
    ->Arg(3)
    ->Arg(30)
    ->ArgName("words")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
