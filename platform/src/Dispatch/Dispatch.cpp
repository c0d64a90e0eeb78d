#include "Dispatch/Dispatch.h"

#include "Foundation/NSRunLoop.h"
#include "Foundation/NSThread.h"
#include "Foundation/SpinWait.h"

#include <atomic>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

// How long a caller of dispatch_sync looks for the block's end before it sleeps: main often
// runs it within microseconds, and waking a sleeping thread costs tens of them.
constexpr std::chrono::microseconds spinBeforeSleep {50};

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
    // Guards nothing on its own: taken around setting done, so that a waiter that has checked
    // done and is going to sleep cannot miss the notification.
    std::mutex mutex;
    std::condition_variable ran;
    std::atomic<bool> done {false};
    std::exception_ptr thrown;
    // The locals outlive the block: this thread waits until it has run.
    NSRunLoop::mainRunLoop().performBlock([&] {
        try {
            block();
        } catch (...) {
            // Handed to the caller, who is waiting and rethrows it: a throw must not leave it
            // waiting, nor end the run loop.
            thrown = std::current_exception();
        }
        std::scoped_lock lock(mutex);
        done.store(true, std::memory_order_release);
        ran.notify_one();
    });
    const auto isDone = [&] {
        return done.load(std::memory_order_acquire);
    };
    if (!spinUntil(isDone, spinBeforeSleep)) {
        std::unique_lock lock(mutex);
        ran.wait(lock, isDone);
    }
    // done was set after thrown, and read with acquire: thrown is settled here. The lock is
    // taken once more so that main has left the block's notify before the locals go.
    std::scoped_lock lock(mutex);
    if (thrown)
        std::rethrow_exception(thrown);
}
