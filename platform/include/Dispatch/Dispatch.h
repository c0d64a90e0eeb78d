#pragma once

#include <functional>

/// A dispatch queue. Only the main queue exists: its blocks run on the main run loop.
class DispatchQueue {
public:
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

private:
    DispatchQueue() = default;
    friend DispatchQueue& dispatch_get_main_queue();
};

/// The queue that the main run loop drains. Lives for the process.
DispatchQueue& dispatch_get_main_queue();

/// Queues block to run on a later pass of the main run loop, in FIFO order with all other
/// main-queue work; also when called on the main thread. Any thread.
void dispatch_async(DispatchQueue& queue, std::function<void()> block);

/// Runs block on the main thread and returns once it has run. What the block throws is
/// rethrown here, to the caller, and leaves the run loop going. Calling it on the main thread
/// is a programming error (it would wait for itself): asserted in debug builds, run inline
/// otherwise.
void dispatch_sync(DispatchQueue& queue, const std::function<void()>& block);
