/*
 * Exercises the main dispatch queue together with the main run loop: blocks queued from main or
 * from workers wait until the loop makes a pass, then run on the main thread in order. The
 * fixture's runOnce() and runUntil() drive those passes, so a test decides when queued work
 * happens. The last test uses run() and stop() directly instead.
 */
#include "support/RunLoopTest.h"

#include <Dispatch/Dispatch.h>
#include <Foundation/NSRunLoop.h>
#include <Foundation/NSThread.h>

#include <atomic>
#include <thread>
#include <vector>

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
    // Even a call made on main must not run its block inline; nothing happens before the first
    // pass.
    EXPECT_TRUE(order.empty());
    runOnce();
    EXPECT_EQ(order, (std::vector<int> {1, 2}));
    // The first pass ran blocks 1 and 2. Block 3 was queued by block 1, behind block 2, and is
    // left for this pass.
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
    // The worker stays blocked in dispatch_sync() until main runs its block, so main has to keep
    // making passes here. Joining the worker first would deadlock.
    EXPECT_TRUE(runUntil([&] { return returned.load(); }));
    EXPECT_TRUE(ranOnMain);
}

TEST_F(MainQueueTest, AsyncFromWorkersKeepsEachWorkersOrder)
{
    constexpr int perThread = 200;
    std::vector<std::pair<int, int>> received;
    {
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
    // The workers have been joined, so all 4 * 200 = 800 blocks are already queued and a single
    // pass must run them.
    runOnce();
    ASSERT_EQ(received.size(), 4u * perThread);
    // Holds the index expected next from each worker. Blocks of different workers may interleave
    // freely, but those of one worker must arrive as 0, 1, 2 and so on.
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
    // The returned handle keeps the observer registered. Once it is dropped, the next pass adds
    // nothing and the size stays 2.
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
        dispatch_sync(dispatch_get_main_queue(), [&] { ran = true; });
        // Reached after dispatch_sync() has returned, which takes a main thread already serving
        // its queue inside run(). So stop() cannot come too early, and ran is set before run()
        // returns.
        NSRunLoop::mainRunLoop().stop();
    });
    NSRunLoop::mainRunLoop().run();
    EXPECT_TRUE(ran);
}
