#include "Foundation/NSOperationQueue.h"

#include "Foundation/NSOperation.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <pthread.h>

// Linux limits a thread's name to 15 bytes.
constexpr std::size_t maximumThreadNameLength = 15;

static std::size_t defaultWidth()
{
    return std::max(2u, std::thread::hardware_concurrency());
}

static bool isValidWidth(std::int64_t count)
{
    return count >= 1 || count == NSOperationQueue::defaultMaxConcurrentOperationCount;
}

// The queue's state and its workers. Workers start lazily, never more than the width,
// and run two kinds of task: starting the next waiting operation when a slot is free, and
// running the completion of one that has finished. Completions go first, so that a serial
// queue has run one operation's completion before it starts the next.
class NSOperationQueue::Scheduler : public std::enable_shared_from_this<Scheduler> {
public:
    std::string name() const;
    void setName(std::string name);
    std::int64_t maxConcurrentOperationCount() const;
    void setMaxConcurrentOperationCount(std::int64_t count);

    void add(std::shared_ptr<NSOperation> operation);
    std::vector<std::shared_ptr<NSOperation>> operations() const;
    std::size_t operationCount() const;
    void waitUntilIdle();
    bool isIdle() const;
    bool isOwnWorker() const;
    // Called once, after waitUntilIdle(): no new work comes after it.
    void stopAndJoin();
    // Called once, instead of the two above, when the queue is let go by its own work, which
    // can neither wait for itself nor join its own thread: the work left runs on, and the
    // workers, which hold the scheduler, end once there is none.
    void releaseFromOwnWorker();

    std::atomic<NSQualityOfService> qualityOfService {NSQualityOfService::default_};

private:
    struct Entry {
        std::shared_ptr<NSOperation> operation;
        // Of the operation's "finished"; dropped once it has been heard.
        std::shared_ptr<void> finishedObservation;
    };

    void operationDidFinish(const NSOperation& operation);
    void runWorker() noexcept;
    void nameCurrentThread() const;
    static void runCompletion(std::shared_ptr<NSOperation> operation);

    std::size_t widthLocked() const;
    bool hasStartableOperationLocked() const;
    bool isIdleLocked() const;
    bool isOwnWorkerLocked() const;
    // Starts workers until there is one for every task that can run now, within the width.
    void spawnWorkersLocked();

    // Guards every field below. Never held while calling an operation, an observer or a
    // completion.
    mutable std::mutex mutex_;
    // Signalled when a task may have become runnable, or on stop.
    std::condition_variable workAvailable_;
    // Signalled when the queue may have become idle.
    std::condition_variable becameIdle_;
    std::string name_;
    std::int64_t maxConcurrentOperationCount_ = defaultMaxConcurrentOperationCount;
    // Not yet started, in the order added.
    std::deque<Entry> waiting_;
    // Started and not yet finished, each holding a slot; in the order added.
    std::vector<Entry> running_;
    // Finished, waiting for a worker to run their completion.
    std::deque<std::shared_ptr<NSOperation>> completionsDue_;
    // Workers inside a start() or a completion.
    std::size_t busyWorkers_ = 0;
    // Workers whose thread is running, joinable ones in workers_, detached ones once released.
    std::size_t liveWorkers_ = 0;
    bool stopping_ = false;
    bool released_ = false;
    std::vector<std::jthread> workers_;
};

std::string NSOperationQueue::Scheduler::name() const
{
    std::scoped_lock lock(mutex_);
    return name_;
}

void NSOperationQueue::Scheduler::setName(std::string name)
{
    std::scoped_lock lock(mutex_);
    name_ = std::move(name);
}

std::int64_t NSOperationQueue::Scheduler::maxConcurrentOperationCount() const
{
    std::scoped_lock lock(mutex_);
    return maxConcurrentOperationCount_;
}

void NSOperationQueue::Scheduler::setMaxConcurrentOperationCount(std::int64_t count)
{
    assert(isValidWidth(count) && "maxConcurrentOperationCount is at least 1 or the default");
    {
        std::scoped_lock lock(mutex_);
        maxConcurrentOperationCount_ = isValidWidth(count) ? count : 1;
        spawnWorkersLocked();
    }
    workAvailable_.notify_all();
}

void NSOperationQueue::Scheduler::add(std::shared_ptr<NSOperation> operation)
{
    if (!operation) {
        assert(false && "addOperation with a null operation");
        return;
    }
    if (!operation->markEnqueued()) {
        assert(false && "an operation goes into one queue, once");
        return;
    }
    // The observer holds the scheduler weakly: the operation may outlive the queue.
    auto observation = operation->addObserver("finished",
        [weakSelf = weak_from_this()](NSObject& object, std::string_view, NSObject::KeyValueChange change) {
            if (change != NSObject::KeyValueChange::after)
                return;
            auto self = weakSelf.lock();
            const auto& finished = static_cast<const NSOperation&>(object);
            if (self && finished.isFinished())
                self->operationDidFinish(finished);
        });
    {
        std::scoped_lock lock(mutex_);
        assert(!stopping_ && "addOperation on a queue that is being destroyed");
        waiting_.push_back({operation, std::move(observation)});
        spawnWorkersLocked();
    }
    workAvailable_.notify_all();
    // It may have finished before the observer was listening.
    if (operation->isFinished())
        operationDidFinish(*operation);
}

std::vector<std::shared_ptr<NSOperation>> NSOperationQueue::Scheduler::operations() const
{
    std::scoped_lock lock(mutex_);
    std::vector<std::shared_ptr<NSOperation>> listed;
    listed.reserve(running_.size() + waiting_.size());
    // Operations start in the order added, so every running one was added before every
    // waiting one.
    for (const auto& entry : running_)
        listed.push_back(entry.operation);
    for (const auto& entry : waiting_)
        listed.push_back(entry.operation);
    return listed;
}

std::size_t NSOperationQueue::Scheduler::operationCount() const
{
    std::scoped_lock lock(mutex_);
    return running_.size() + waiting_.size();
}

void NSOperationQueue::Scheduler::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    assert(!isOwnWorkerLocked() && "a queue's own work would wait for itself");
    becameIdle_.wait(lock, [this] { return isIdleLocked(); });
}

bool NSOperationQueue::Scheduler::isIdle() const
{
    std::scoped_lock lock(mutex_);
    return isIdleLocked();
}

bool NSOperationQueue::Scheduler::isOwnWorker() const
{
    std::scoped_lock lock(mutex_);
    return isOwnWorkerLocked();
}

void NSOperationQueue::Scheduler::releaseFromOwnWorker()
{
    std::scoped_lock lock(mutex_);
    released_ = true;
    for (auto& worker : workers_)
        worker.detach();
    workers_.clear();
}

void NSOperationQueue::Scheduler::stopAndJoin()
{
    std::vector<std::jthread> workers;
    {
        std::scoped_lock lock(mutex_);
        assert(!isOwnWorkerLocked() && "a queue cannot be destroyed by its own worker");
        stopping_ = true;
        workers.swap(workers_);
    }
    workAvailable_.notify_all();
    for (auto& worker : workers)
        worker.join();
}

// Any thread: the one that announced "finished".
void NSOperationQueue::Scheduler::operationDidFinish(const NSOperation& operation)
{
    std::shared_ptr<void> observation;
    {
        std::scoped_lock lock(mutex_);
        const auto take = [&operation](auto& entries) -> std::optional<Entry> {
            const auto found = std::find_if(entries.begin(), entries.end(),
                [&operation](const Entry& entry) { return entry.operation.get() == &operation; });
            if (found == entries.end())
                return std::nullopt;
            Entry entry = std::move(*found);
            entries.erase(found);
            return entry;
        };
        auto entry = take(running_);
        if (!entry)
            entry = take(waiting_); // Finished before its turn came.
        if (!entry)
            return; // Already heard.
        observation = std::move(entry->finishedObservation);
        completionsDue_.push_back(std::move(entry->operation));
        spawnWorkersLocked();
    }
    workAvailable_.notify_all();
    // The observation is dropped here, outside the lock; the announcement that is calling
    // this observer holds its own reference to it.
}

void NSOperationQueue::Scheduler::runWorker() noexcept
{
    nameCurrentThread();
    std::unique_lock lock(mutex_);
    for (;;) {
        workAvailable_.wait(lock, [this] {
            return stopping_ || (released_ && isIdleLocked()) || !completionsDue_.empty()
                || hasStartableOperationLocked();
        });
        if (!completionsDue_.empty()) {
            auto operation = std::move(completionsDue_.front());
            completionsDue_.pop_front();
            ++busyWorkers_;
            lock.unlock();
            runCompletion(std::move(operation));
        } else if (hasStartableOperationLocked()) {
            running_.push_back(std::move(waiting_.front()));
            waiting_.pop_front();
            auto operation = running_.back().operation;
            ++busyWorkers_;
            lock.unlock();
            if (operation->isFinished())
                operationDidFinish(*operation); // It finished before its turn: nothing to start.
            else
                operation->start();
            // Released here, outside the lock: this may be the last reference.
            operation.reset();
        } else {
            --liveWorkers_; // Stopping or released, and nothing is left to do.
            return;
        }
        lock.lock();
        --busyWorkers_;
        if (isIdleLocked()) {
            becameIdle_.notify_all();
            if (released_)
                workAvailable_.notify_all();
        }
    }
}

void NSOperationQueue::Scheduler::nameCurrentThread() const
{
    std::string threadName = name();
    if (threadName.empty())
        threadName = "OperationQueue";
    threadName.resize(std::min(threadName.size(), maximumThreadNameLength));
    // A name is only a debugging aid: a failure changes nothing else.
    (void)pthread_setname_np(pthread_self(), threadName.c_str());
}

void NSOperationQueue::Scheduler::runCompletion(std::shared_ptr<NSOperation> operation)
{
    if (auto block = operation->takeCompletionBlock())
        block();
    // The block and its captures are gone by now; the operation goes last.
    operation.reset();
}

std::size_t NSOperationQueue::Scheduler::widthLocked() const
{
    if (maxConcurrentOperationCount_ == defaultMaxConcurrentOperationCount)
        return defaultWidth();
    return static_cast<std::size_t>(maxConcurrentOperationCount_);
}

bool NSOperationQueue::Scheduler::hasStartableOperationLocked() const
{
    return !waiting_.empty() && running_.size() < widthLocked();
}

bool NSOperationQueue::Scheduler::isIdleLocked() const
{
    return waiting_.empty() && running_.empty() && completionsDue_.empty() && busyWorkers_ == 0;
}

bool NSOperationQueue::Scheduler::isOwnWorkerLocked() const
{
    const auto current = std::this_thread::get_id();
    return std::any_of(
        workers_.begin(), workers_.end(), [&](const auto& worker) { return worker.get_id() == current; });
}

void NSOperationQueue::Scheduler::spawnWorkersLocked()
{
    if (stopping_)
        return;
    const std::size_t width = widthLocked();
    const std::size_t freeSlots = width > running_.size() ? width - running_.size() : 0;
    const std::size_t runnableTasks = completionsDue_.size() + std::min(waiting_.size(), freeSlots);
    while (liveWorkers_ < width && liveWorkers_ - busyWorkers_ < runnableTasks) {
        // Each worker holds the scheduler: once the queue is released by its own work, the last
        // worker to end lets it go.
        std::jthread worker([self = shared_from_this()] { self->runWorker(); });
        ++liveWorkers_;
        if (released_)
            worker.detach();
        else
            workers_.push_back(std::move(worker));
    }
}

NSOperationQueue::NSOperationQueue()
    : scheduler_(std::make_shared<Scheduler>())
{
}

NSOperationQueue::~NSOperationQueue()
{
    // The last holder of a queue may be its own operation or completion.
    if (scheduler_->isOwnWorker()) {
        scheduler_->releaseFromOwnWorker();
        return;
    }
    scheduler_->waitUntilIdle();
    scheduler_->stopAndJoin();
}

std::string NSOperationQueue::name() const
{
    return scheduler_->name();
}

void NSOperationQueue::setName(std::string name)
{
    scheduler_->setName(std::move(name));
}

std::int64_t NSOperationQueue::maxConcurrentOperationCount() const
{
    return scheduler_->maxConcurrentOperationCount();
}

void NSOperationQueue::setMaxConcurrentOperationCount(std::int64_t count)
{
    scheduler_->setMaxConcurrentOperationCount(count);
}

NSQualityOfService NSOperationQueue::qualityOfService() const
{
    return scheduler_->qualityOfService.load();
}

void NSOperationQueue::setQualityOfService(NSQualityOfService quality)
{
    scheduler_->qualityOfService.store(quality);
}

void NSOperationQueue::addOperation(std::shared_ptr<NSOperation> operation)
{
    scheduler_->add(std::move(operation));
}

std::vector<std::shared_ptr<NSOperation>> NSOperationQueue::operations() const
{
    return scheduler_->operations();
}

std::size_t NSOperationQueue::operationCount() const
{
    return scheduler_->operationCount();
}

void NSOperationQueue::cancelAllOperations()
{
    // The snapshot is taken under the queue's lock and cancelled outside it: cancel() is the
    // operation's own code.
    for (const auto& operation : scheduler_->operations())
        operation->cancel();
}

void NSOperationQueue::waitUntilAllOperationsAreFinished()
{
    scheduler_->waitUntilIdle();
}

bool NSOperationQueue::allOperationsAreFinished() const
{
    return scheduler_->isIdle();
}
