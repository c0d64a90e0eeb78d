// What drawing a text field costs once a long text has been typed or set into it: the field
// shows one line of it. Beside it in each iteration, the reference: the same field drawn with
// a short text. Each iteration sets a new text, so that no layout is left from the one before.
// Sizes: 1 MiB and 16 MiB, for the cost's growth with the text (a cost that does not grow with
// it gives a ratio that stays the same).
//
// Figures: ratio, the long text's time over the short one's, as its median and least; each
// side's median time; and peak_MB, the process's peak resident set at the end, in megabytes.

#include "kit/Figures.h"
#include "kit/ProcessStatus.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIGraphics.h>
#include <UIKit/UITextField.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace {

constexpr CGSize fieldSize {550, 80};

// The seconds drawing field took.
double drawingTime(const UITextField& field)
{
    UIGraphicsBeginImageContextWithOptions(fieldSize, /*opaque=*/false, 1);
    const auto start = std::chrono::steady_clock::now();
    if (auto context = UIGraphicsGetCurrentContext())
        field.layer()->renderInContext(*context);
    const double seconds = secondsSince(start);
    UIGraphicsEndImageContext();
    return seconds;
}

// Capitals, as the sample app's code field takes them, starting at letter.
std::string capitals(std::size_t length, char letter)
{
    std::string text(length, 'A');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>('A' + (letter - 'A' + i) % 26);
    return text;
}

} // namespace

static void BM_DrawATextFieldOfALongText(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    const auto field = std::make_shared<UITextField>(CGRect {CGPointZero, fieldSize});
    field->setFont(UIFont::systemFontOfSize(30));
    const auto shortField = std::make_shared<UITextField>(CGRect {CGPointZero, fieldSize});
    shortField->setFont(UIFont::systemFontOfSize(30));
    PairedTimes times;
    char letter = 'A';
    for (auto _ : state) {
        letter = letter == 'Z' ? 'A' : static_cast<char>(letter + 1);
        state.PauseTiming();
        field->setText(capitals(length, letter));
        shortField->setText(capitals(3, letter));
        state.ResumeTiming();
        const double seconds = drawingTime(*field);
        state.SetIterationTime(seconds);
        times.add(seconds, drawingTime(*shortField));
    }
    times.report(state, "long", "short");
    if (const auto peak = statusBytes("VmHWM"))
        state.counters["peak_MB"] = *peak / 1e6;
}
BENCHMARK(BM_DrawATextFieldOfALongText)
    ->Arg(1 << 20)
    ->Arg(16 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
