#pragma once

#include <Dispatch/Dispatch.h>
#include <Foundation/NSThread.h>

#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {

// Runs closure on the main thread and returns its result: inline when called on main (also when
// nested), else by a synchronous hand-over to the main queue that blocks until main has run it.
// Never call it from a thread that main itself is waiting for.
template <typename Closure> std::invoke_result_t<Closure&> runOnMainThread(Closure&& closure)
{
    using Result = std::invoke_result_t<Closure&>;
    if (NSThread::isMainThread())
        return closure();
    if constexpr (std::is_void_v<Result>) {
        dispatch_sync(dispatch_get_main_queue(), [&] { runOnMainThread(closure); });
    } else {
        // Filled on every path: dispatch_sync returns only after the block has run.
        std::optional<Result> result;
        dispatch_sync(dispatch_get_main_queue(), [&] { result.emplace(runOnMainThread(closure)); });
        return std::move(*result);
    }
}

} // namespace velmora
