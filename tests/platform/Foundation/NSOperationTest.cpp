#include "support/EventLog.h"

#include <Foundation/NSOperation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records each announcement under the three state keys with the flag's value at that moment.
class StateRecorder : public EventLog {
public:
    explicit StateRecorder(NSOperation& operation)
    {
        const auto record = [this](NSObject& object, std::string_view key, NSObject::KeyValueChange change) {
            const bool value = flag(static_cast<const NSOperation&>(object), key);
            add(std::string(key) + (change == NSObject::KeyValueChange::prior ? " prior " : " after ")
                + (value ? "true" : "false"));
        };
        for (const char* key : {"executing", "finished", "cancelled"})
            handles_.push_back(operation.addObserver(key, record));
    }

private:
    static bool flag(const NSOperation& operation, std::string_view key)
    {
        if (key == "executing")
            return operation.isExecuting();
        return key == "finished" ? operation.isFinished() : operation.isCancelled();
    }

    std::vector<std::shared_ptr<void>> handles_;
};

class RecordingOperation : public NSOperation {
public:
    StateRecorder* recorder = nullptr;
    void main() override { recorder->add(isExecuting() ? "main while executing" : "main while idle"); }
};

} // namespace

TEST(NSOperationTest, BaseStartRunsMainBetweenAnnouncedExecutingAndFinished)
{
    auto operation = std::make_shared<RecordingOperation>();
    StateRecorder recorder(*operation);
    operation->recorder = &recorder;

    operation->start();

    EXPECT_EQ(recorder.events(),
        (std::vector<std::string> {"executing prior false", "executing after true", "main while executing",
            "executing prior true", "executing after false", "finished prior false", "finished after true"}));
    EXPECT_TRUE(operation->isFinished());
    EXPECT_FALSE(operation->isExecuting());
    EXPECT_FALSE(operation->isCancelled());
}

TEST(NSOperationTest, CancelledBeforeStartFinishesWithoutRunningMain)
{
    auto operation = std::make_shared<RecordingOperation>();
    StateRecorder recorder(*operation);
    operation->recorder = &recorder;

    operation->cancel();
    operation->cancel(); // Already cancelled: nothing more to announce.
    EXPECT_TRUE(operation->isCancelled());
    EXPECT_FALSE(operation->isFinished());
    operation->start();

    EXPECT_EQ(recorder.events(),
        (std::vector<std::string> {
            "cancelled prior false", "cancelled after true", "finished prior false", "finished after true"}));
}

TEST(NSOperationTest, ConcurrentCancelsAnnounceOneChange)
{
    auto operation = std::make_shared<NSOperation>();
    StateRecorder recorder(*operation);
    {
        std::vector<std::jthread> cancellers;
        for (int i = 0; i < 8; ++i)
            cancellers.emplace_back([operation] { operation->cancel(); });
    }
    EXPECT_EQ(
        recorder.events(), (std::vector<std::string> {"cancelled prior false", "cancelled after true"}));
}

TEST(NSOperationTest, StateIsReadableThroughTheRuntime)
{
    // A subclass's own storage answers key-value reads too.
    class AlwaysFinished : public NSOperation {
    public:
        bool isFinished() const override { return true; }
    };
    auto operation = std::make_shared<AlwaysFinished>();
    operation->cancel();
    EXPECT_EQ(operation->valueForKey("finished"), ObjCValue::boolean(true));
    EXPECT_EQ(operation->valueForKey("cancelled"), ObjCValue::boolean(true));
    EXPECT_EQ(operation->valueForKey("executing"), ObjCValue::boolean(false));
    EXPECT_TRUE(operation->respondsToSelector("isCancelled"));
    EXPECT_TRUE(operation->respondsToSelector("start"));
    EXPECT_FALSE(operation->respondsToSelector("isReady"));
}
