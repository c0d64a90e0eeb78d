#include "support/EventLog.h"
#include "support/RunLoopTest.h"
#include "support/TestGate.h"

#include <Dispatch/Dispatch.h>
#include <Foundation/NSOperation.h>
#include <Foundation/NSOperationQueue.h>
#include <Foundation/NSThread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Manages its own flags and announcements, as the agent's commands do. start() runs the body
// unless cancelled, then finishes, or leaves finishing to whoever calls finish() later.
class ScriptedOperation : public NSOperation {
public:
    using Body = std::function<void(ScriptedOperation&)>;
    enum class Ending { inStart, later };

    explicit ScriptedOperation(Body body = {}, Ending ending = Ending::inStart)
        : body_(std::move(body))
        , ending_(ending)
    {
    }

    void start() override
    {
        ++starts_;
        startedOnMain_ = NSThread::isMainThread();
        setFlag(executing_, "executing", true);
        if (!isCancelled() && body_)
            body_(*this);
        if (ending_ == Ending::inStart)
            finish();
    }

    void cancel() override
    {
        ++cancels_;
        setFlag(cancelled_, "cancelled", true);
    }

    bool isExecuting() const override { return executing_; }
    bool isFinished() const override { return finished_; }
    bool isCancelled() const override { return cancelled_; }

    void finish()
    {
        setFlag(executing_, "executing", false);
        setFlag(finished_, "finished", true);
    }

    int starts() const { return starts_; }
    int cancels() const { return cancels_; }
    bool startedOnMain() const { return startedOnMain_; }

private:
    void setFlag(std::atomic<bool>& flag, std::string_view key, bool value)
    {
        willChangeValueForKey(key);
        flag = value;
        didChangeValueForKey(key);
    }

    Body body_;
    Ending ending_;
    std::atomic<bool> executing_ {false};
    std::atomic<bool> finished_ {false};
    std::atomic<bool> cancelled_ {false};
    std::atomic<int> starts_ {0};
    std::atomic<int> cancels_ {0};
    std::atomic<bool> startedOnMain_ {false};
};

std::shared_ptr<ScriptedOperation> makeOperation(
    ScriptedOperation::Body body = {}, ScriptedOperation::Ending ending = ScriptedOperation::Ending::inStart)
{
    return std::make_shared<ScriptedOperation>(std::move(body), ending);
}

// An operation that says it has started and then waits for its gate.
std::shared_ptr<ScriptedOperation> makeGatedOperation(TestGate& started, TestGate& gate)
{
    return makeOperation([&started, &gate](ScriptedOperation&) {
        started.open();
        EXPECT_TRUE(gate.wait());
    });
}

std::shared_ptr<NSOperationQueue> makeQueue(std::int64_t width)
{
    auto queue = std::make_shared<NSOperationQueue>();
    queue->setMaxConcurrentOperationCount(width);
    return queue;
}

} // namespace

class NSOperationQueueTest : public RunLoopTest {
protected:
    // Pumps main while it waits, and fails instead of hanging when the queue never gets there.
    bool finishes(const NSOperationQueue& queue)
    {
        return runUntil([&queue] { return queue.allOperationsAreFinished(); });
    }
};

TEST_F(NSOperationQueueTest, CancelledOperationIsStartedAndCompletesOnceAfterFinishedOffMain)
{
    auto queue = makeQueue(NSOperationQueue::defaultMaxConcurrentOperationCount);
    EventLog log;
    auto operation = makeOperation([&log](ScriptedOperation&) { log.add("body"); });
    auto observation = operation->addObserver("finished", [&log](NSObject&, std::string_view, auto change) {
        log.add(change == NSObject::KeyValueChange::prior ? "finished prior" : "finished after");
    });
    std::atomic<bool> completionOnMain {true};
    operation->setCompletionBlock([&log, &completionOnMain] {
        completionOnMain = NSThread::isMainThread();
        log.add("completion");
    });

    operation->cancel();
    queue->addOperation(operation);
    queue->waitUntilAllOperationsAreFinished();

    EXPECT_EQ(operation->starts(), 1);
    EXPECT_FALSE(operation->startedOnMain());
    EXPECT_EQ(log.events(), (std::vector<std::string> {"finished prior", "finished after", "completion"}));
    EXPECT_FALSE(completionOnMain);
    EXPECT_FALSE(operation->completionBlock()) << "a run completion is cleared";
    EXPECT_EQ(queue->operationCount(), 0u);
}

TEST_F(NSOperationQueueTest, BaseOperationRunsItsMainOnAWorker)
{
    class CountingOperation : public NSOperation {
    public:
        std::atomic<int> runs {0};
        std::atomic<bool> ranOnMain {false};
        void main() override
        {
            ranOnMain = NSThread::isMainThread();
            ++runs;
        }
    };
    auto queue = makeQueue(1);
    auto operation = std::make_shared<CountingOperation>();
    std::atomic<bool> finishedWhenCompleted {false};
    operation->setCompletionBlock(
        [&finishedWhenCompleted, &operation] { finishedWhenCompleted = operation->isFinished(); });

    queue->addOperation(operation);
    ASSERT_TRUE(finishes(*queue));

    EXPECT_EQ(operation->runs, 1);
    EXPECT_FALSE(operation->ranOnMain);
    EXPECT_TRUE(finishedWhenCompleted);
}

TEST_F(NSOperationQueueTest, SerialQueueKeepsStrictOrderWhileAnOperationWaitsForMain)
{
    auto queue = makeQueue(1);
    EventLog log;
    std::shared_ptr<ScriptedOperation> second;
    std::atomic<int> secondStartsSeenOnMain {-1};
    auto first = makeOperation([&](ScriptedOperation&) {
        log.add("first starts");
        dispatch_sync(dispatch_get_main_queue(), [&] {
            secondStartsSeenOnMain = second->starts();
            log.add("first on main");
        });
        log.add("first ends");
    });
    second = makeOperation([&log](ScriptedOperation&) { log.add("second starts"); });
    auto third = makeOperation([&log](ScriptedOperation&) {
        dispatch_sync(dispatch_get_main_queue(), [&log] { log.add("third on main"); });
    });

    queue->addOperation(first);
    queue->addOperation(second);
    queue->addOperation(third);
    ASSERT_TRUE(finishes(*queue));

    EXPECT_EQ(secondStartsSeenOnMain, 0);
    const std::vector<std::string> expected {
        "first starts", "first on main", "first ends", "second starts", "third on main"};
    EXPECT_EQ(log.events(), expected);
}

TEST_F(NSOperationQueueTest, DefaultWidthRunsSeveralAtOnce)
{
    auto queue = makeQueue(NSOperationQueue::defaultMaxConcurrentOperationCount);
    TestGate firstStarted;
    TestGate secondStarted;
    // Each waits for the other to have started: a queue running one at a time never gets there.
    auto first = makeOperation([&](ScriptedOperation&) {
        firstStarted.open();
        EXPECT_TRUE(secondStarted.wait());
    });
    auto second = makeOperation([&](ScriptedOperation&) {
        secondStarted.open();
        EXPECT_TRUE(firstStarted.wait());
    });

    queue->addOperation(first);
    queue->addOperation(second);
    ASSERT_TRUE(finishes(*queue));

    EXPECT_TRUE(first->isFinished());
    EXPECT_TRUE(second->isFinished());
}

TEST_F(NSOperationQueueTest, WidthBoundsHowManyRunAndTheNextStartsInOrder)
{
    auto queue = makeQueue(2);
    TestGate started[3];
    TestGate gates[3];
    std::vector<std::shared_ptr<ScriptedOperation>> operations;
    for (int i = 0; i < 3; ++i) {
        operations.push_back(makeGatedOperation(started[i], gates[i]));
        queue->addOperation(operations.back());
    }

    ASSERT_TRUE(started[0].wait());
    ASSERT_TRUE(started[1].wait());
    EXPECT_EQ(operations[2]->starts(), 0);
    gates[1].open();
    ASSERT_TRUE(started[2].wait()) << "the freed slot goes to the next waiting operation";
    EXPECT_FALSE(operations[0]->isFinished());

    gates[0].open();
    gates[2].open();
    ASSERT_TRUE(finishes(*queue));
    for (const auto& operation : operations)
        EXPECT_EQ(operation->starts(), 1);
}

TEST_F(NSOperationQueueTest, ListsWaitingAndRunningInOrderAndCancelAllReachesEachOnce)
{
    auto queue = makeQueue(1);
    TestGate started[3];
    TestGate gates[3];
    std::vector<std::shared_ptr<ScriptedOperation>> operations;
    for (int i = 0; i < 3; ++i) {
        operations.push_back(makeGatedOperation(started[i], gates[i]));
        queue->addOperation(operations.back());
    }
    const auto listed = [&](std::initializer_list<int> indices) {
        std::vector<std::shared_ptr<NSOperation>> expected;
        for (int index : indices)
            expected.push_back(operations[index]);
        return expected;
    };

    ASSERT_TRUE(started[0].wait());
    EXPECT_EQ(queue->operations(), listed({0, 1, 2}));
    EXPECT_EQ(queue->operationCount(), 3u);

    gates[0].open();
    ASSERT_TRUE(started[1].wait());
    EXPECT_EQ(queue->operations(), listed({1, 2})) << "a finished operation is gone";

    queue->cancelAllOperations();
    EXPECT_EQ(operations[0]->cancels(), 0);
    EXPECT_EQ(operations[1]->cancels(), 1);
    EXPECT_EQ(operations[2]->cancels(), 1);
    EXPECT_EQ(queue->operations(), listed({1, 2})) << "cancelling takes nothing out";

    gates[1].open();
    ASSERT_TRUE(finishes(*queue));
    EXPECT_EQ(operations[2]->starts(), 1) << "a cancelled waiting operation is still started";
    EXPECT_TRUE(operations[2]->isFinished());
    EXPECT_TRUE(queue->operations().empty());
}

TEST_F(NSOperationQueueTest, KeepsAnOperationAliveUntilItsCompletionHasRun)
{
    auto queue = makeQueue(NSOperationQueue::defaultMaxConcurrentOperationCount);
    std::weak_ptr<ScriptedOperation> weakOperation;
    std::atomic<bool> completionSawOperation {false};
    {
        auto operation = makeOperation();
        weakOperation = operation;
        operation->setCompletionBlock([weakOperation, &completionSawOperation] {
            auto strong = weakOperation.lock();
            completionSawOperation = strong && strong->isFinished();
        });
        queue->addOperation(std::move(operation));
    }

    queue->waitUntilAllOperationsAreFinished();

    EXPECT_TRUE(completionSawOperation);
    EXPECT_TRUE(weakOperation.expired()) << "the queue lets go once the completion has run";
}

TEST_F(NSOperationQueueTest, CompletionMayQueueMoreWorkOnItsOwnQueue)
{
    auto queue = makeQueue(1);
    auto first = makeOperation();
    auto second = makeOperation();
    std::atomic<std::size_t> countSeenByCompletion {99};
    first->setCompletionBlock([&queue, &second, &countSeenByCompletion] {
        countSeenByCompletion = queue->operationCount();
        queue->addOperation(second);
    });

    queue->addOperation(first);
    ASSERT_TRUE(runUntil([&] { return second->isFinished(); }));

    EXPECT_EQ(countSeenByCompletion, 0u) << "a finished operation is no longer counted";
    EXPECT_TRUE(finishes(*queue));
}

TEST_F(NSOperationQueueTest, OperationFinishingLaterHoldsItsSlotAndCompletesOffMain)
{
    auto queue = makeQueue(1);
    EventLog log;
    TestGate firstStartReturned;
    auto first = makeOperation([&firstStartReturned](ScriptedOperation&) { firstStartReturned.open(); },
        ScriptedOperation::Ending::later);
    std::atomic<bool> completionOnMain {true};
    first->setCompletionBlock([&log, &completionOnMain] {
        completionOnMain = NSThread::isMainThread();
        log.add("first completion");
    });
    std::atomic<bool> secondSawFirstFinished {false};
    auto second = makeOperation([&log, &first, &secondSawFirstFinished](ScriptedOperation&) {
        secondSawFirstFinished = first->isFinished();
        log.add("second starts");
    });

    queue->addOperation(first);
    queue->addOperation(second);
    ASSERT_TRUE(firstStartReturned.wait());
    EXPECT_EQ(queue->operations(), (std::vector<std::shared_ptr<NSOperation>> {first, second}));
    EXPECT_TRUE(first->isExecuting());

    // Finished on main, as an operation waiting on a main-loop event would be.
    log.add("first finishes");
    first->finish();
    ASSERT_TRUE(finishes(*queue));

    EXPECT_TRUE(secondSawFirstFinished);
    EXPECT_FALSE(completionOnMain);
    const auto events = log.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "first finishes");
}

TEST_F(NSOperationQueueTest, OperationAddedFinishedIsNotStartedButCompletes)
{
    auto queue = makeQueue(1);
    auto operation = makeOperation();
    operation->finish();
    std::atomic<int> completions {0};
    operation->setCompletionBlock([&completions] { ++completions; });

    queue->addOperation(operation);
    ASSERT_TRUE(finishes(*queue));

    EXPECT_EQ(operation->starts(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(NSOperationQueueTest, SerialQueueStartsEachAddersOperationsInItsOrder)
{
    constexpr int adders = 4;
    constexpr int perAdder = 50;
    auto queue = makeQueue(1);
    std::mutex startedMutex;
    std::vector<std::pair<int, int>> startOrder;
    {
        std::vector<std::jthread> threads;
        for (int adder = 0; adder < adders; ++adder) {
            threads.emplace_back([&, adder] {
                for (int i = 0; i < perAdder; ++i) {
                    queue->addOperation(makeOperation([&, adder, i](ScriptedOperation&) {
                        std::scoped_lock lock(startedMutex);
                        startOrder.emplace_back(adder, i);
                    }));
                }
            });
        }
    }
    ASSERT_TRUE(finishes(*queue));

    ASSERT_EQ(startOrder.size(), static_cast<std::size_t>(adders * perAdder));
    std::vector<int> next(adders, 0);
    for (const auto& [adder, i] : startOrder)
        EXPECT_EQ(i, next[adder]++);
}

TEST_F(NSOperationQueueTest, AQueueLetGoByItsOwnCompletionRunsTheRestOfItsWork)
{
    TestGate firstStarted;
    TestGate gate;
    // Shared with the operation: a released queue's worker is not joined, and may still be
    // signalling when the test ends.
    const auto secondRan = std::make_shared<TestGate>();
    auto queue = makeQueue(1);
    const std::weak_ptr<NSOperationQueue> weakQueue = queue;
    auto first = makeGatedOperation(firstStarted, gate);
    // The completion holds the last reference: the queue goes on its own worker.
    first->setCompletionBlock([holder = queue] { (void)holder; });
    queue->addOperation(std::move(first));
    queue->addOperation(makeOperation([secondRan](ScriptedOperation&) { secondRan->open(); }));
    ASSERT_TRUE(firstStarted.wait());
    queue.reset();
    gate.open();

    EXPECT_TRUE(secondRan->wait()) << "the operation waiting behind the completion still ran";
    EXPECT_TRUE(weakQueue.expired());
}

TEST_F(NSOperationQueueTest, DestroyingAQueueWaitsForItsWorkAndJoins)
{
    TestGate firstStarted;
    TestGate gate;
    std::vector<std::weak_ptr<ScriptedOperation>> added;
    std::atomic<int> completions {0};
    std::jthread opener;
    {
        auto queue = makeQueue(2);
        for (int i = 0; i < 6; ++i) {
            auto operation = makeOperation([&firstStarted, &gate](ScriptedOperation&) {
                firstStarted.open();
                EXPECT_TRUE(gate.wait());
            });
            operation->setCompletionBlock([&completions] { ++completions; });
            added.push_back(operation);
            queue->addOperation(std::move(operation));
        }
        opener = std::jthread([&] {
            EXPECT_TRUE(firstStarted.wait());
            gate.open();
        });
    }

    EXPECT_EQ(completions, 6) << "waiting operations were started and completed too";
    for (const auto& operation : added)
        EXPECT_TRUE(operation.expired());
}
