#include <Dispatch/Dispatch.h>
#include <Foundation/NSRunLoop.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <thread>

// A synchronous hand-over from a worker to the main run loop and back: the cost that every
// UIKit read made from an operation queue pays.
static void BM_SyncHandOverFromWorker(benchmark::State& state)
{
    auto& loop = NSRunLoop::mainRunLoop();
    std::atomic<bool> done {false};
    std::atomic<bool> finished {false};
    std::atomic<std::int64_t> handOvers {0};
    std::jthread worker([&] {
        while (!done) {
            dispatch_sync(dispatch_get_main_queue(), [] {});
            ++handOvers;
        }
        finished = true;
    });
    for (auto _ : state) {
        const auto target = handOvers.load() + 1;
        loop.runUntil([&] { return handOvers.load() >= target; }, 10.0);
    }
    done = true;
    // The worker may be waiting for main: keep the loop running until it has left.
    loop.runUntil([&] { return finished.load(); }, 10.0);
}
BENCHMARK(BM_SyncHandOverFromWorker);
