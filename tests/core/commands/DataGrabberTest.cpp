#include "core/commands/DataGrabber.h"
#include "commands/CancelInterval.h"

#include "support/RunLoopTest.h"
#include "support/TestGate.h"
#include "support/agent/LogCapture.h"
#include "support/agent/RecordingSockets.h"
#include "support/agent/TestGrabberOperation.h"

#include <Foundation/NSOperationQueue.h>
#include <Foundation/NSRunLoop.h>
#include <UIKit/UIView.h>

#include <memory>

using namespace velmora;

namespace {

// A command that is no operation, as set text: started at once, done when the test says.
class ManualCommand final : public DataGrabberCommand {
public:
    explicit ManualCommand(std::int64_t identifier)
        : identifier_(identifier)
    {
    }
    CommandType type() const override { return CommandType::dataGrabber; }
    void setType(CommandType) override { }
    std::int64_t identifier() const override { return identifier_; }
    void setIdentifier(std::int64_t identifier) override { identifier_ = identifier; }
    std::string description() const override { return "ManualCommand"; }
    std::shared_ptr<UIView> view() const override { return view_; }
    void setView(std::shared_ptr<UIView> view) override { view_ = std::move(view); }
    std::optional<SocketCmdError> errorCode() const override { return std::nullopt; }
    JSONObject response() const override { return {{"uid", identifier_}, {"text", "set"}}; }
    std::function<void()> completionBlock() const override { return completion_; }
    void setCompletionBlock(std::function<void()> block) override { completion_ = std::move(block); }
    std::shared_ptr<DataGrabberCommand> copyCommand() const override
    {
        return std::make_shared<ManualCommand>(identifier_);
    }
    void start() override { started = true; }
    void finish() { completion_(); }
    bool started = false;

private:
    std::int64_t identifier_;
    std::shared_ptr<UIView> view_;
    std::function<void()> completion_;
};

// Forwards to a recording interface, holding the first send at a gate until the test opens it.
class HeldSockets final : public SocketsProtocol {
public:
    explicit HeldSockets(std::shared_ptr<RecordingSockets> recorder)
        : recorder_(std::move(recorder))
    {
    }
    void sendResponse(const JSONObject& json, const SocketCommandProtocol& sender) override
    {
        recorder_->sendResponse(json, sender);
    }
    void emit(const std::string& socket, const JSONObject& payload) override
    {
        EXPECT_TRUE(gate.wait());
        recorder_->emit(socket, payload);
    }
    void emitMessage(const std::string& socket, const std::string& message) override
    {
        recorder_->emitMessage(socket, message);
    }
    TestGate gate;

private:
    std::shared_ptr<RecordingSockets> recorder_;
};

std::shared_ptr<CancelInterval> cancelInterval(std::int64_t identifier)
{
    auto cancel = std::make_shared<CancelInterval>();
    cancel->setIdentifier(identifier);
    return cancel;
}

} // namespace

class DataGrabberTest : public RunLoopTest {
protected:
    void TearDown() override
    {
        // Let every chain end before the grabber and its queue go.
        ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
        grabber.reset();
        RunLoopTest::TearDown();
    }

    std::shared_ptr<TestGrabberOperation::Shared> makeShared(bool gated = false)
    {
        auto shared = std::make_shared<TestGrabberOperation::Shared>();
        if (gated)
            shared->gate = std::make_shared<TestGate>();
        return shared;
    }
    // Nothing runs and nothing is on its way to main: every copy of a repeat waits on its timer.
    bool isIdle() const
    {
        return grabber->queue().allOperationsAreFinished() && !NSRunLoop::mainRunLoop().hasPendingBlocks();
    }
    // The "run" numbers of the replies sent for an identifier, in order.
    std::vector<int> runsReplied(std::int64_t uid) const
    {
        std::vector<int> runs;
        for (const auto& sent : sockets->sent()) {
            if (sent.event == "dataGrabber" && sent.payload.value("uid", -1) == uid)
                runs.push_back(sent.payload.value("run", -1));
        }
        return runs;
    }

    LogCapture logs;
    std::shared_ptr<RecordingSockets> sockets = std::make_shared<RecordingSockets>();
    std::shared_ptr<UIView> window = std::make_shared<UIView>();
    std::shared_ptr<DataGrabber> grabber = std::make_shared<DataGrabber>(window, sockets);
};

TEST_F(DataGrabberTest, RunsAnOperationOnceAndRepliesOnItsTypesEvent)
{
    auto shared = makeShared();
    auto operation = std::make_shared<TestGrabberOperation>(7, std::nullopt, shared);
    grabber->add(operation);
    EXPECT_EQ(operation->view(), window);
    ASSERT_TRUE(runUntil([&] { return sockets->count() == 1; }));
    advance(10);
    EXPECT_EQ(runsReplied(7), std::vector<int> {1});
    EXPECT_EQ(grabber->queue().name(), "DataGrabberQueue");
    EXPECT_EQ(grabber->queue().qualityOfService(), NSQualityOfService::utility);
}

TEST_F(DataGrabberTest, RepeatsAfterTheIntervalCountedFromTheEndOfEachRun)
{
    auto shared = makeShared(/*gated=*/true);
    grabber->add(std::make_shared<TestGrabberOperation>(3, 0.5, shared));
    ASSERT_TRUE(runUntil([&] { return shared->gate->waiting() == 1; }));
    // The run takes a second of the clock before it answers.
    advance(1.0);
    shared->gate->open();
    ASSERT_TRUE(runUntil([&] { return runsReplied(3).size() == 1; }));
    // Let the completion hand the copy to main, where its timer starts.
    ASSERT_TRUE(
        runUntil([&] { return !NSRunLoop::mainRunLoop().hasPendingBlocks() && shared->started == 1; }));
    runOnce();
    advance(0.49);
    EXPECT_EQ(shared->started, 1);
    advance(0.01);
    ASSERT_TRUE(runUntil([&] { return runsReplied(3).size() == 2; }));
    EXPECT_EQ(runsReplied(3), (std::vector<int> {1, 2}));
}

// A reply slow to go out, or main slow to take the copy, does not push the next run back: the
// interval counts from the run's end.
TEST_F(DataGrabberTest, TheIntervalIsNotLengthenedByTheReplyOrTheHandOverToMain)
{
    auto held = std::make_shared<HeldSockets>(sockets);
    grabber = std::make_shared<DataGrabber>(window, held);
    auto shared = makeShared();
    grabber->add(std::make_shared<TestGrabberOperation>(8, 0.5, shared));
    ASSERT_TRUE(runUntil([&] { return held->gate.waiting() == 1; }));
    // The whole interval passes while the first reply is still being sent.
    advance(0.5);
    held->gate.open();
    ASSERT_TRUE(runUntil([&] { return runsReplied(8).size() == 2; }));
    EXPECT_EQ(runsReplied(8), (std::vector<int> {1, 2}));
    grabber->add(cancelInterval(8));
}

TEST_F(DataGrabberTest, AnIntervalOfZeroQueuesTheCopyOnALaterPassWithoutTimePassing)
{
    auto shared = makeShared();
    shared->failFromRun = 3;
    grabber->add(std::make_shared<TestGrabberOperation>(4, 0.0, shared));
    // The clock never moves: each copy is queued on a later pass of the loop.
    ASSERT_TRUE(runUntil([&] { return runsReplied(4).size() == 3; }));
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    for (int pass = 0; pass < 5; ++pass)
        runOnce();
    EXPECT_EQ(runsReplied(4), (std::vector<int> {1, 2, 3}));
}

TEST_F(DataGrabberTest, AFailedRunIsReportedAndEndsItsChain)
{
    auto shared = makeShared();
    shared->failFromRun = 1;
    grabber->add(std::make_shared<TestGrabberOperation>(8, 0.5, shared));
    ASSERT_TRUE(runUntil([&] { return sockets->count() == 1; }));
    advance(5);
    EXPECT_EQ(shared->started, 1);
}

TEST_F(DataGrabberTest, CancelReachesQueuedOrRunningOperationsBeforeWaitingCopiesOnePerCall)
{
    // A: ran once, its copy waits on its timer.
    auto first = makeShared();
    grabber->add(std::make_shared<TestGrabberOperation>(5, 1.0, first));
    ASSERT_TRUE(runUntil([&] { return runsReplied(5).size() == 1; }));
    ASSERT_TRUE(runUntil([&] { return !NSRunLoop::mainRunLoop().hasPendingBlocks(); }));
    // B: same identifier, running, held at its gate.
    auto second = makeShared(/*gated=*/true);
    grabber->add(std::make_shared<TestGrabberOperation>(5, 1.0, second));
    ASSERT_TRUE(runUntil([&] { return second->gate->waiting() == 1; }));

    grabber->add(cancelInterval(5));
    EXPECT_EQ(logs.count("cancelled id: 5"), 1u);
    second->gate->open();
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    EXPECT_EQ(second->runs, 0); // the running one sent nothing

    grabber->add(cancelInterval(5));
    EXPECT_EQ(logs.count("cancelled id: 5"), 2u);
    advance(5);
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    EXPECT_EQ(first->started, 1); // the waiting copy was never queued
    EXPECT_EQ(runsReplied(5), std::vector<int> {1});
}

// Between a run's end and its copy's timer, the chain is findable all the same.
TEST_F(DataGrabberTest, ACancelWhileAReplyIsBeingSentEndsTheChain)
{
    auto held = std::make_shared<HeldSockets>(sockets);
    grabber = std::make_shared<DataGrabber>(window, held);
    grabber->add(std::make_shared<TestGrabberOperation>(6, 0.5, makeShared()));
    ASSERT_TRUE(runUntil([&] { return held->gate.waiting() == 1; }));
    grabber->add(cancelInterval(6));
    EXPECT_EQ(logs.count("cancelled id: 6"), 1u);
    held->gate.open();
    ASSERT_TRUE(runUntil([&] {
        return grabber->queue().allOperationsAreFinished() && !NSRunLoop::mainRunLoop().hasPendingBlocks();
    }));
    advance(5);
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    EXPECT_EQ(runsReplied(6), std::vector<int> {1});
}

TEST_F(DataGrabberTest, CancelForAnUnknownIdentifierDoesNothing)
{
    grabber->add(cancelInterval(99));
    runOnce();
    EXPECT_EQ(sockets->count(), 0u);
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(DataGrabberTest, CancellingTheWholeQueueSparesCopiesWaitingOnTimers)
{
    auto waiting = makeShared();
    grabber->add(std::make_shared<TestGrabberOperation>(1, 1.0, waiting));
    ASSERT_TRUE(runUntil([&] { return runsReplied(1).size() == 1; }));
    ASSERT_TRUE(runUntil([&] { return !NSRunLoop::mainRunLoop().hasPendingBlocks(); }));
    auto running = makeShared(/*gated=*/true);
    grabber->add(std::make_shared<TestGrabberOperation>(2, 1.0, running));
    ASSERT_TRUE(runUntil([&] { return running->gate->waiting() == 1; }));

    grabber->queue().cancelAllOperations();
    running->gate->open();
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    advance(1.0);
    ASSERT_TRUE(runUntil([&] { return runsReplied(1).size() == 2; }));
    advance(5);
    EXPECT_EQ(running->runs, 0);
    EXPECT_TRUE(runsReplied(2).empty());
}

TEST_F(DataGrabberTest, AnOfflineEndsOnlyTheRunsQueuedBeforeItWasReported)
{
    auto before = makeShared(/*gated=*/true);
    auto after = makeShared(/*gated=*/true);
    grabber->add(std::make_shared<TestGrabberOperation>(1, std::nullopt, before));
    grabber->noteOfflineReported();
    grabber->add(std::make_shared<TestGrabberOperation>(2, std::nullopt, after));
    ASSERT_TRUE(runUntil([&] { return before->gate->waiting() == 1 && after->gate->waiting() == 1; }));

    grabber->cancelForOffline();
    before->gate->open();
    after->gate->open();
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    runOnce();
    EXPECT_TRUE(runsReplied(1).empty());
    EXPECT_EQ(runsReplied(2), std::vector<int> {1});

    // The report has been shown: the next offline, noted by nobody, ends every chain.
    auto next = makeShared(/*gated=*/true);
    grabber->add(std::make_shared<TestGrabberOperation>(3, std::nullopt, next));
    ASSERT_TRUE(runUntil([&] { return next->gate->waiting() == 1; }));
    grabber->cancelForOffline();
    next->gate->open();
    ASSERT_TRUE(runUntil([&] { return grabber->queue().allOperationsAreFinished(); }));
    EXPECT_EQ(next->runs, 0);
}

// A copy queued after an offline was reported, on a connection opened since, is a run of that
// connection: the report's late display leaves it running.
TEST_F(DataGrabberTest, ARepeatQueuedAfterAnOfflineWasReportedOutlivesItsDisplay)
{
    auto shared = makeShared();
    grabber->add(std::make_shared<TestGrabberOperation>(3, 1.0, shared));
    ASSERT_TRUE(runUntil([&] { return runsReplied(3).size() == 1 && isIdle(); }));
    shared->gate = std::make_shared<TestGate>();
    grabber->noteOfflineReported();
    advance(1.0);
    ASSERT_TRUE(runUntil([&] { return shared->gate->waiting() == 1; }));

    grabber->cancelForOffline();
    shared->gate->open();
    ASSERT_TRUE(runUntil([&] { return runsReplied(3).size() == 2; }));
    grabber->add(cancelInterval(3));
}

// While no server listens, a repeat that comes due does no work and sends nothing; it keeps its
// place among the waiting copies, where a cancel finds it. Once a connection opens it runs at
// once, and its chain goes on at its interval.
TEST_F(DataGrabberTest, ARepeatRestsWhileNoConnectionIsOpenAndRunsOnceOneOpens)
{
    auto kept = makeShared();
    auto cancelled = makeShared();
    grabber->add(std::make_shared<TestGrabberOperation>(1, 1.0, kept));
    grabber->add(std::make_shared<TestGrabberOperation>(2, 1.0, cancelled));
    ASSERT_TRUE(
        runUntil([&] { return runsReplied(1).size() == 1 && runsReplied(2).size() == 1 && isIdle(); }));

    grabber->connectionClosed();
    advance(30); // thirty intervals
    ASSERT_TRUE(runUntil([&] { return isIdle(); }));
    EXPECT_EQ(kept->started, 1);
    EXPECT_EQ(cancelled->started, 1);
    EXPECT_EQ(sockets->count(), 2u);
    grabber->add(cancelInterval(2));
    EXPECT_EQ(logs.count("cancelled id: 2"), 1u);

    grabber->connectionOpened();
    ASSERT_TRUE(runUntil([&] { return runsReplied(1).size() == 2 && isIdle(); }));
    advance(1.0);
    ASSERT_TRUE(runUntil([&] { return runsReplied(1).size() == 3 && isIdle(); }));
    EXPECT_EQ(runsReplied(1), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(runsReplied(2), std::vector<int> {1});
    EXPECT_EQ(cancelled->started, 1);
    grabber->add(cancelInterval(1));
}

TEST_F(DataGrabberTest, ACommandThatIsNoOperationStartsAtOnceAndReportsOnCompletion)
{
    auto first = std::make_shared<ManualCommand>(6);
    grabber->add(first);
    EXPECT_TRUE(first->started);
    EXPECT_EQ(first->view(), window);
    auto second = std::make_shared<ManualCommand>(6);
    grabber->add(second); // replaces the first under the same identifier
    second->finish();
    EXPECT_EQ(sockets->count(), 1u);
    EXPECT_EQ(sockets->sent().front().payload, (JSONObject {{"uid", 6}, {"text", "set"}}));
}

TEST_F(DataGrabberTest, ACommandKeepsTheViewItWasGiven)
{
    auto own = std::make_shared<UIView>();
    auto shared = makeShared();
    auto operation = std::make_shared<TestGrabberOperation>(9, std::nullopt, shared);
    operation->setView(own);
    grabber->add(operation);
    EXPECT_EQ(operation->view(), own);
    ASSERT_TRUE(runUntil([&] { return sockets->count() == 1; }));
}
