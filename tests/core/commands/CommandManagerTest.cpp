#include "core/commands/CommandManager.h"
#include "core/RunOnMainThread.h"
#include "core/commands/CommandFactoryProtocol.h"
#include "core/commands/DataGrabber.h"
#include "core/commands/NotFound.h"
#include "core/commands/SocketCmdError.h"

#include "support/EventLog.h"
#include "support/RunLoopTest.h"
#include "support/agent/LogCapture.h"
#include "support/agent/RecordingSockets.h"
#include "support/agent/TestGrabberOperation.h"

#include <Foundation/NSOperationQueue.h>

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Stands in for the real factory behind the same interface.
class ScriptedFactory final : public CommandFactoryProtocol {
public:
    using Maker = std::function<std::shared_ptr<SocketCommandProtocol>(CommandType, const JSONObject&)>;
    std::shared_ptr<SocketCommandProtocol> createCommand(
        CommandType type, const std::string&, const JSONObject& json) override
    {
        return make(type, json);
    }
    Maker make;
};

// An admin command that may read something on the main thread while it runs.
class JournalingOperation final : public VelmoraOperation {
public:
    JournalingOperation(std::string name, std::shared_ptr<EventLog> journal, bool readsOnMain)
        : name_(std::move(name))
        , journal_(std::move(journal))
        , readsOnMain_(readsOnMain)
    {
        setType(CommandType::admin);
    }
    void start() override
    {
        journal_->add("start " + name_);
        if (readsOnMain_)
            runOnMainThread([] {});
        journal_->add("end " + name_);
        setFinished(true);
    }

private:
    std::string name_;
    std::shared_ptr<EventLog> journal_;
    bool readsOnMain_;
};

// A command that is neither an operation nor a data-grabber command.
class NotAnOperation final : public SocketCommandProtocol {
public:
    CommandType type() const override { return CommandType::admin; }
    void setType(CommandType) override { }
    std::int64_t identifier() const override { return 0; }
    void setIdentifier(std::int64_t) override { }
    std::string description() const override { return "NotAnOperation"; }
};

} // namespace

class CommandManagerTest : public RunLoopTest {
protected:
    void TearDown() override
    {
        ASSERT_TRUE(runUntil([&] {
            return manager->backgroundQueue().allOperationsAreFinished()
                && grabber->queue().allOperationsAreFinished();
        }));
        manager.reset();
        grabber.reset();
        RunLoopTest::TearDown();
    }

    LogCapture logs;
    std::shared_ptr<RecordingSockets> sockets = std::make_shared<RecordingSockets>();
    std::shared_ptr<ScriptedFactory> factory = std::make_shared<ScriptedFactory>();
    std::shared_ptr<DataGrabber> grabber = std::make_shared<DataGrabber>(nullptr, sockets);
    std::shared_ptr<CommandManager> manager = std::make_shared<CommandManager>(factory, sockets, grabber);
};

TEST_F(CommandManagerTest, RunsCommandsStrictlyInOrderEvenWhileOneWaitsForMain)
{
    auto journal = std::make_shared<EventLog>();
    int made = 0;
    factory->make = [&](CommandType, const JSONObject&) -> std::shared_ptr<SocketCommandProtocol> {
        ++made;
        return std::make_shared<JournalingOperation>(
            std::to_string(made), journal, /*readsOnMain=*/made == 1);
    };
    manager->invoke(CommandType::admin, {{"type", "info"}, {"uid", 1}}, "");
    manager->invoke(CommandType::admin, {{"type", "info"}, {"uid", 2}}, "");
    ASSERT_TRUE(runUntil([&] { return journal->events().size() == 4; }));
    EXPECT_EQ(journal->events(), (std::vector<std::string> {"start 1", "end 1", "start 2", "end 2"}));
    EXPECT_EQ(manager->backgroundQueue().name(), "Velmora Background queue");
    EXPECT_EQ(manager->backgroundQueue().maxConcurrentOperationCount(), 1);
}

TEST_F(CommandManagerTest, CreationErrorsAreAnsweredOnTheReplyEventWithTheRequestsUid)
{
    struct Case {
        std::string name;
        CommandType type;
        JSONObject payload;
        SocketCmdError error;
        std::string event;
        JSONObject reply;
    };
    const Case cases[] = {
        {"AdminUnknownTypeWithoutUid", CommandType::admin, {{"type", "nope"}}, SocketCmdError::invalidType,
            "passToAdmin", {{"errorType", "lineTypeNotSupported"}, {"uid", NotFound}}},
        {"AdminUnknownTypeWithUid", CommandType::admin, {{"type", "nope"}, {"uid", 5}},
            SocketCmdError::invalidType, "passToAdmin", {{"errorType", "lineTypeNotSupported"}, {"uid", 5}}},
        {"NoIdNeverQuotesTheUid", CommandType::admin, {{"uid", 5}}, SocketCmdError::noId, "passToAdmin",
            {{"errorType", "internalError"}, {"uid", NotFound}}},
        {"TrueGivesOne", CommandType::dataGrabber, {{"uid", true}}, SocketCmdError::invalidFeedData,
            "dataGrabber", {{"errorType", "internalError"}, {"uid", 1}}},
        {"FractionIsCutTowardZero", CommandType::testQuery, {{"uid", 7.9}}, SocketCmdError::invalidType,
            "testQueryResponse", {{"errorType", "lineTypeNotSupported"}, {"uid", 7}}},
        {"TextUidIsNotQuoted", CommandType::admin, {{"uid", "7"}}, SocketCmdError::invalidType, "passToAdmin",
            {{"errorType", "lineTypeNotSupported"}, {"uid", NotFound}}},
        {"TestSummaryOnItsOwnEvent", CommandType::testSummary, JSONObject::object(),
            SocketCmdError::invalidFeedData, "testSummary",
            {{"errorType", "internalError"}, {"uid", NotFound}}},
        {"DeviceStatusOnItsOwnEvent", CommandType::deviceStatus, {{"uid", 3}}, SocketCmdError::invalidType,
            "deviceStatus", {{"errorType", "lineTypeNotSupported"}, {"uid", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = sockets->count();
        factory->make = [&](CommandType, const JSONObject&) -> std::shared_ptr<SocketCommandProtocol> {
            throw SocketCmdException(c.error);
        };
        manager->invoke(c.type, c.payload, c.payload.dump());
        ASSERT_EQ(sockets->count(), before + 1);
        const auto sent = sockets->sent().back();
        EXPECT_EQ(sent.event, c.event);
        EXPECT_EQ(sent.payload, c.reply);
        EXPECT_EQ(logs.messages().back(),
            std::string(caseName(c.error)) + ". JSON \u2013 Optional(" + c.payload.dump() + ")");
    }
}

TEST_F(CommandManagerTest, OtherCreationFailuresAreOnlyLogged)
{
    // Also a throw of something that is no std::exception: nothing leaves for the run loop.
    const std::vector<std::function<void()>> throws {
        [] { throw std::invalid_argument("model did not decode"); },
        [] {
            throw 42;
        }};
    for (const auto& doThrow : throws) {
        factory->make = [&](CommandType, const JSONObject&) -> std::shared_ptr<SocketCommandProtocol> {
            doThrow();
            return nullptr;
        };
        EXPECT_NO_THROW(manager->invoke(CommandType::admin, {{"uid", 1}}, ""));
    }
    EXPECT_EQ(sockets->count(), 0u);
    EXPECT_EQ(logs.count("Has to be investigated!"), 2u);
}

TEST_F(CommandManagerTest, ACommandThatIsNoOperationIsAnsweredAsAFactoryFailure)
{
    factory->make = [](CommandType, const JSONObject&) {
        return std::make_shared<NotAnOperation>();
    };
    manager->invoke(CommandType::admin, {{"uid", 4}}, "");
    ASSERT_EQ(sockets->count(), 1u);
    EXPECT_EQ(sockets->sent().front().payload, (JSONObject {{"errorType", "internalError"}, {"uid", 4}}));
    EXPECT_TRUE(logs.contains("SocketCommandProtocol is not a Operation -> NotAnOperation"));
    EXPECT_TRUE(logs.contains("commandFactoryFailed. JSON \u2013 Optional({\"uid\":4})"));
}

TEST_F(CommandManagerTest, DataGrabberCommandsGoToTheDataGrabber)
{
    auto shared = std::make_shared<TestGrabberOperation::Shared>();
    factory->make = [&](CommandType, const JSONObject&) {
        return std::make_shared<TestGrabberOperation>(11, std::nullopt, shared);
    };
    manager->invoke(CommandType::dataGrabber, {{"uid", 11}}, "");
    ASSERT_TRUE(runUntil([&] { return sockets->count() == 1; }));
    EXPECT_EQ(sockets->sent().front().event, "dataGrabber");
    EXPECT_EQ(sockets->sent().front().payload, (JSONObject {{"uid", 11}, {"run", 1}}));
}
