#pragma once

#include "ObjC/NSObject.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

class NSOperationQueue;

/// A unit of work that an NSOperationQueue starts on one of its worker threads. Its state is
/// three flags, executing, finished and cancelled; every change of one is announced to
/// key-value observers, prior and after, under "executing", "finished" and "cancelled".
/// A queue lets go of an operation, and frees its slot, only once it has announced
/// finished; an operation that never finishes holds its slot for good.
///
/// Two ways to subclass:
/// - Override main() only: the base start() runs it between executing and finished, and
///   skips it when the operation was cancelled before it started.
/// - Override start() (asynchronous or self-managed operations): then also override the
///   three getters, keep their storage readable from any thread (std::atomic<bool>), and
///   announce each change under the keys above with willChangeValueForKey() and
///   didChangeValueForKey(). start() must end, now or later and on any thread, with
///   finished announced true, also when cancelled.
///
/// Flags may be read, and cancel() called, on any thread. No dependencies, priorities or
/// readiness: an operation is ready once queued.
class NSOperation : public NSObject {
public:
    using CompletionBlock = std::function<void()>;

    /// Runs the operation. The queue calls it once, on a worker thread, also when the
    /// operation is already cancelled. The base version finishes a cancelled operation
    /// without running main(); otherwise it announces executing, runs main(), then announces
    /// executing false and finished true. Call it at most once.
    virtual void start();
    /// The work, for subclasses that keep the base start(). Does nothing here.
    virtual void main();
    /// Marks the operation cancelled, announced under "cancelled". It neither finishes the
    /// operation nor takes it out of its queue: the operation looks at isCancelled() itself.
    /// Later calls change nothing. Any thread.
    virtual void cancel();

    /// Any thread.
    virtual bool isExecuting() const;
    /// Any thread.
    virtual bool isFinished() const;
    /// Any thread.
    virtual bool isCancelled() const;

    /// Run once by the queue after finished turned true, on one of its worker threads (never
    /// on main), and cleared then, which breaks any cycle it makes with the operation. The
    /// queue keeps the operation alive until the block has returned, so a block that holds
    /// the operation weakly still finds it. An operation started outside a queue never runs
    /// it. Any thread.
    CompletionBlock completionBlock() const;
    void setCompletionBlock(CompletionBlock block);

protected:
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    friend class NSOperationQueue;
    // The queue's bookkeeping: an operation goes into one queue, once; false when it already
    // went into one.
    bool markEnqueued();
    CompletionBlock takeCompletionBlock();

    void changeFlag(std::atomic<bool>& flag, std::string_view key, bool value);

    // The base class's own state storage; only the thread in start() writes executing_ and
    // finished_.
    std::atomic<bool> executing_ {false};
    std::atomic<bool> finished_ {false};
    std::atomic<bool> cancelled_ {false};
    // Claimed by the first cancel(), so that concurrent calls announce one change.
    std::atomic<bool> cancelClaimed_ {false};
    std::atomic<bool> enqueued_ {false};

    // Guards completionBlock_.
    mutable std::mutex completionMutex_;
    CompletionBlock completionBlock_;
};
