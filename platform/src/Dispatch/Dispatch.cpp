#include "Dispatch/Dispatch.h"

#include "Foundation/NSRunLoop.h"
#include "Foundation/NSThread.h"

#include <condition_variable>
#include <mutex>

DispatchQueue& dispatch_get_main_queue()
{
    static DispatchQueue mainQueue;
    return mainQueue;
}

void dispatch_async(DispatchQueue&, std::function<void()> block)
{
    NSRunLoop::mainRunLoop().performBlock(std::move(block));
}

void dispatch_sync(DispatchQueue&, const std::function<void()>& block)
{
    if (NSThread::isMainThread()) {
        assert(false && "dispatch_sync to the main queue from the main thread would wait for itself");
        block();
        return;
    }
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
    // The locals outlive the block: this thread waits until it has run.
    NSRunLoop::mainRunLoop().performBlock([&] {
        block();
        std::scoped_lock lock(mutex);
        done = true;
        ran.notify_one();
    });
    std::unique_lock lock(mutex);
    ran.wait(lock, [&] { return done; });
}
