#include "scene/TVDemoScene.h"

#include <Foundation/NSRunLoop.h>

#include <benchmark/benchmark.h>

// Building the sample app's screen with a poster grid of the given size and laying it out
// once: the set-up that view-tree benchmarks on big screens pay before they measure.
static void BM_BuildAndLayOutSampleScene(benchmark::State& state)
{
    auto& loop = NSRunLoop::mainRunLoop();
    for (auto _ : state) {
        const auto scene = tvdemo::makeTVDemoScene({.posterCount = static_cast<std::size_t>(state.range(0))});
        loop.runOnce();
        tvdemo::disconnectTVDemoScene(scene);
    }
}
BENCHMARK(BM_BuildAndLayOutSampleScene)->Arg(10)->Arg(2500)->Unit(benchmark::kMillisecond);
