#include "core/RunOnMainThread.h"

#include "support/RunLoopTest.h"

#include <Foundation/NSRunLoop.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

using namespace velmora;

class RunOnMainThreadTest : public RunLoopTest { };

TEST_F(RunOnMainThreadTest, RunsInlineOnMainWithoutTheQueueAlsoWhenNested)
{
    int depth = 0;
    const int result = runOnMainThread([&] {
        ++depth;
        return runOnMainThread([&] { return ++depth * 10; });
    });
    EXPECT_EQ(result, 20);
    EXPECT_FALSE(NSRunLoop::mainRunLoop().hasPendingBlocks());
}

TEST_F(RunOnMainThreadTest, HandsAWorkersClosureToMainAndReturnsItsValue)
{
    std::atomic<bool> done {false};
    std::optional<std::string> present;
    std::optional<std::string> absent = "not yet";
    bool ranOnMain = false;
    std::jthread worker([&] {
        present = runOnMainThread([&] {
            ranOnMain = NSThread::isMainThread();
            return std::optional<std::string>("title");
        });
        absent = runOnMainThread([] { return std::optional<std::string>(); });
        runOnMainThread([&] { ranOnMain = ranOnMain && NSThread::isMainThread(); });
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(present, "title");
    EXPECT_EQ(absent, std::nullopt);
}

TEST_F(RunOnMainThreadTest, ReturnsMoveOnlyAndNonDefaultConstructibleResults)
{
    struct Handle {
        explicit Handle(int v)
            : value(v)
        {
        }
        int value;
    };
    std::atomic<bool> done {false};
    std::unique_ptr<Handle> handle;
    std::jthread worker([&] {
        handle = runOnMainThread([] { return std::make_unique<Handle>(7); });
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->value, 7);
}
