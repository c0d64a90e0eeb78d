/*
 * Exercises the main queue and the main run loop together: blocks queued from main or from workers
 * run during passes that the test drives itself, one at a time, until a condition holds, or until
 * the loop is stopped. Workers signal back through atomics or by being joined. While a worker
 * waits in a synchronous dispatch, the main thread has to keep making passes, or neither would get
 * on.
 */
#include "support/RunLoopTest.h"

#include <Dispatch/Dispatch.h>
#include <Foundation/NSRunLoop.h>
#include <Foundation/NSThread.h>
#include <Foundation/NSTimer.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

class MainQueueTest : public RunLoopTest { };

TEST_F(MainQueueTest, AsyncFromMainRunsOnALaterPassInOrder)
{
    std::vector<int> order;
    dispatch_async(dispatch_get_main_queue(), [&] {
        order.push_back(1);
        // Queued during a pass: waits for the next one.
        dispatch_async(dispatch_get_main_queue(), [&] { order.push_back(3); });
    });
    dispatch_async(dispatch_get_main_queue(), [&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    // The pass takes the blocks that were queued when it began, giving 1 and 2. The block queued
    // from inside the first one comes after both, in the second pass.
    runOnce();
    EXPECT_EQ(order, (std::vector<int> {1, 2}));
    runOnce();
    EXPECT_EQ(order, (std::vector<int> {1, 2, 3}));
}

TEST_F(MainQueueTest, SyncFromAWorkerRunsOnMainAndWaits)
{
    std::atomic<bool> ranOnMain {false};
    std::atomic<bool> returned {false};
    std::jthread worker([&] {
        EXPECT_FALSE(NSThread::isMainThread());
        dispatch_sync(dispatch_get_main_queue(), [&] { ranOnMain = NSThread::isMainThread(); });
        returned = true;
    });
    // Joining the worker here instead would deadlock: it waits for its block, and the block waits
    // for this thread to make a pass.
    EXPECT_TRUE(runUntil([&] { return returned.load(); }));
    EXPECT_TRUE(ranOnMain);
}

TEST_F(MainQueueTest, AsyncFromWorkersKeepsEachWorkersOrder)
{
    constexpr int perThread = 200;
    std::vector<std::pair<int, int>> received;
    {
        // The inner scope joins the workers before the pass below, so the 800 blocks are queued by
        // then and a single pass must deliver them.
        std::vector<std::jthread> workers;
        for (int thread = 0; thread < 4; ++thread) {
            workers.emplace_back([&received, thread] {
                for (int i = 0; i < perThread; ++i) {
                    // The blocks run on main only, so the vector needs no lock.
                    dispatch_async(dispatch_get_main_queue(),
                        [&received, thread, i] { received.emplace_back(thread, i); });
                }
            });
        }
    }
    runOnce();
    ASSERT_EQ(received.size(), 4u * perThread);
    // Blocks of different workers may interleave freely. One counter per worker checks that its
    // own numbers arrive as 0, 1, 2 and so on.
    std::vector<int> next(4, 0);
    for (const auto& [thread, i] : received)
        EXPECT_EQ(i, next[thread]++);
}

TEST_F(MainQueueTest, EndOfPassObserversRunAfterTheBlocksUntilDropped)
{
    std::vector<std::string> order;
    auto observer = NSRunLoop::mainRunLoop().addEndOfPassObserver([&] { order.push_back("observer"); });
    dispatch_async(dispatch_get_main_queue(), [&] { order.push_back("block"); });
    runOnce();
    EXPECT_EQ(order, (std::vector<std::string> {"block", "observer"}));
    // Letting go of the returned handle ends the observation, so the next pass adds nothing.
    observer.reset();
    runOnce();
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(MainQueueTest, RunUntilGivesUpAfterItsTimeout)
{
    EXPECT_FALSE(runUntil([] { return false; }, 0.05));
}

TEST(MainQueueRunTest, RunReturnsWhenStoppedFromAnotherThread)
{
    std::atomic<bool> ran {false};
    std::jthread worker([&] {
        // This call returns once its block has run on main, which takes a running loop, so the
        // stop below cannot arrive before run() has started.
        dispatch_sync(dispatch_get_main_queue(), [&] { ran = true; });
        NSRunLoop::mainRunLoop().stop();
    });
    NSRunLoop::mainRunLoop().run();
    EXPECT_TRUE(ran);
}

TEST_F(MainQueueTest, SyncBlockThatThrowsRethrowsInTheCallerAndTheLoopGoesOn)
{
    std::atomic<int> caught {0};
    std::atomic<bool> returned {false};
    std::jthread worker([&] {
        // The exceptions have to be caught inside the worker, since one that leaves a thread's
        // function ends the program. The second throw is a plain int, so carrying over standard
        // exceptions alone is not enough.
        try {
            dispatch_sync(dispatch_get_main_queue(), [] { throw std::runtime_error("from main"); });
        } catch (const std::runtime_error& error) {
            caught += std::string(error.what()) == "from main";
        }
        try {
            dispatch_sync(dispatch_get_main_queue(), [] { throw 7; });
        } catch (int value) {
            caught += value == 7;
        }
        returned = true;
    });
    EXPECT_TRUE(runUntil([&] { return returned.load(); }));
    EXPECT_EQ(caught, 2);
    bool ran = false;
    dispatch_async(dispatch_get_main_queue(), [&] { ran = true; });
    runOnce();
    EXPECT_TRUE(ran);
}

// The scheduler's state of a thread of this process: 'R' running, 'S' asleep, ...
static char threadState(pid_t thread)
{
    // The thread's name stands in parentheses and may itself contain spaces or a closing one, so
    // the search goes from the end. In "42 (a b) S 1" the last parenthesis is at index 7 and the
    // state two further, at 9.
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

// The timer lies 1e13 seconds ahead, or 1e22 nanoseconds, while a signed 64-bit count ends near
// 9.22e18. A wait that wrapped round would return at once and make the loop spin.
TEST_F(MainQueueTest, RunSleepsWhileItsOnlyTimerIsFarAway)
{
    // Far enough ahead that a wait for it in one go overflows the clock's nanoseconds.
    auto timer = NSTimer::scheduledTimer(1e13, /*repeats=*/false, [](NSTimer&) {});
    int passes = 0;
    auto observer = NSRunLoop::mainRunLoop().addEndOfPassObserver([&] { ++passes; });
    // Taken here because the same call inside the worker would give the worker's own id.
    const pid_t mainThread = gettid();
    bool sawItAsleep = false;
    std::jthread worker([&] {
        // A loop that spins never sleeps; looking a bounded number of times keeps the test
        // from hanging then.
        for (int look = 0; look < 200'000 && !sawItAsleep; ++look)
            sawItAsleep = threadState(mainThread) == 'S';
        NSRunLoop::mainRunLoop().stop();
    });
    NSRunLoop::mainRunLoop().run();
    // The flag is a plain bool written by the worker. The join makes its last write visible before
    // it is read.
    worker.join();
    EXPECT_TRUE(sawItAsleep);
    // A loop that wakes again and again could still be caught asleep in between, so the number of
    // passes is limited too.
    EXPECT_LE(passes, 2);
    timer->invalidate();
}
