#pragma once

#include "Foundation/NSQualityOfService.h"
#include "ObjC/NSObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NSOperation;

/// Starts operations on worker threads of its own, in the order they were added, up to
/// maxConcurrentOperationCount at a time; a width of 1 makes it strictly serial. Each added
/// operation's start() is called once, also when it is already cancelled. An operation
/// holds its slot until it announces "finished" (an operation whose start() returns early
/// keeps it until it finishes later, on any thread); then the queue runs its completion
/// block on a worker and only then lets go of it. Workers start when work first needs them
/// and stop with the queue. No locks are held while the queue calls out.
///
/// No dependencies, priorities, readiness or suspension. Members may be called on any
/// thread unless they say otherwise.
class NSOperationQueue final : public NSObject {
public:
    /// The platform's default width: several at once (the hardware's concurrency, at least 2).
    static constexpr std::int64_t defaultMaxConcurrentOperationCount = -1;

    NSOperationQueue();
    /// Waits until every operation added has finished and its completion has run (waiting
    /// ones are still started), then stops and joins the workers. Like
    /// waitUntilAllOperationsAreFinished(), it must not run on main while operations may wait
    /// for main, nor in one of the queue's own operations or completions.
    ~NSOperationQueue() override;

    /// Empty unless set; also names the worker threads (their first 15 bytes).
    std::string name() const;
    void setName(std::string name);

    /// At least 1, or defaultMaxConcurrentOperationCount (the initial value). Other values are
    /// programming errors (asserted) and count as 1. A change applies to the next starts.
    std::int64_t maxConcurrentOperationCount() const;
    void setMaxConcurrentOperationCount(std::int64_t count);

    /// Stored for callers; the workers are scheduled the same at every level.
    /// NSQualityOfService::default_ unless set.
    NSQualityOfService qualityOfService() const;
    void setQualityOfService(NSQualityOfService quality);

    /// Queues the operation behind those already added and keeps it alive until it has
    /// finished and its completion has run. One already finished is not started; its
    /// completion still runs. Adding null or an operation that already went into a queue is a
    /// programming error (asserted, then ignored).
    void addOperation(std::shared_ptr<NSOperation> operation);

    /// A snapshot of the operations that have not finished, waiting and running, in the order
    /// they were added.
    std::vector<std::shared_ptr<NSOperation>> operations() const;
    std::size_t operationCount() const;

    /// Calls cancel() (the operation's own, overridden one) on each operation that
    /// operations() lists now. Cancelled operations are still started, and they leave the
    /// queue only when they finish.
    void cancelAllOperations();

    /// Blocks until every operation added has finished and its completion has run, so the
    /// queue holds none of them any more. Never call it on main while an operation may wait
    /// for main (that waits for ever; tests pump the main loop until
    /// allOperationsAreFinished() instead), nor in the queue's own operations or completions.
    void waitUntilAllOperationsAreFinished();
    /// The condition waitUntilAllOperationsAreFinished() waits for, for callers that must keep
    /// pumping the main loop while they wait.
    bool allOperationsAreFinished() const;

private:
    class Scheduler;
    // Shared with the finished-observers, which may still be running on an operation's thread
    // when the queue goes away.
    std::shared_ptr<Scheduler> scheduler_;
};
