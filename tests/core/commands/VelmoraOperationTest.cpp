#include "core/commands/VelmoraOperation.h"

#include "support/RunLoopTest.h"
#include "support/agent/LogCapture.h"

#include <Foundation/NSOperationQueue.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Follows the start() contract: looks at cancelled, works, always ends finished.
class CountingOperation final : public VelmoraOperation {
public:
    void start() override
    {
        if (!isCancelled())
            ++worked;
        setFinished(true);
    }
    std::atomic<int> worked {0};
};

} // namespace

class VelmoraOperationTest : public RunLoopTest { };

TEST_F(VelmoraOperationTest, StartsIdleWithItsInitialValues)
{
    CountingOperation operation;
    EXPECT_FALSE(operation.isExecuting());
    EXPECT_FALSE(operation.isFinished());
    EXPECT_FALSE(operation.isCancelled());
    EXPECT_EQ(operation.identifier(), 0);
    EXPECT_EQ(operation.type(), CommandType::dataGrabber);
    EXPECT_EQ(operation.interval(), std::nullopt);
    EXPECT_EQ(operation.defaultLoggingTag(), LogTag::interactor);
}

TEST_F(VelmoraOperationTest, CancelOnlyMarksAndLogsAndTheQueueStillStartsIt)
{
    LogCapture capture;
    auto operation = std::make_shared<CountingOperation>();
    operation->setIdentifier(12);
    std::vector<std::string> heard;
    auto observation = operation->addObserver(
        "cancelled", [&](NSObject&, std::string_view, NSObject::KeyValueChange change) {
            heard.push_back(change == NSObject::KeyValueChange::prior ? "prior" : "after");
        });
    operation->cancel();
    EXPECT_TRUE(operation->isCancelled());
    EXPECT_FALSE(operation->isFinished());
    EXPECT_EQ(heard, (std::vector<std::string> {"prior", "after"}));
    operation->cancel();
    EXPECT_EQ(capture.count("cancelled id: 12"), 2u);

    std::atomic<bool> completed {false};
    operation->setCompletionBlock([&] { completed = true; });
    NSOperationQueue queue;
    queue.addOperation(operation);
    ASSERT_TRUE(runUntil([&] { return completed.load(); }));
    EXPECT_TRUE(operation->isFinished());
    EXPECT_EQ(operation->worked, 0);
}

TEST_F(VelmoraOperationTest, FinishingIsAnnouncedBeforeAndAfterTheChange)
{
    CountingOperation operation;
    std::vector<std::string> heard;
    auto observation = operation.addObserver(
        "finished", [&](NSObject& object, std::string_view, NSObject::KeyValueChange change) {
            const bool finished = static_cast<CountingOperation&>(object).isFinished();
            heard.push_back(std::string(change == NSObject::KeyValueChange::prior ? "prior:" : "after:")
                + (finished ? "1" : "0"));
        });
    operation.setFinished(true);
    EXPECT_EQ(heard, (std::vector<std::string> {"prior:0", "after:1"}));
}
