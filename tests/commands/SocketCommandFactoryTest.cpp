#include "commands/SocketCommandFactory.h"

#include "commands/AdminCmdSubtype.h"
#include "core/commands/DataGrabberCommand.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/VelmoraOperation.h"

#include "support/agent/LogCapture.h"
#include "support/agent/RecordingPresenter.h"
#include "support/agent/RecordingSockets.h"

#include <gtest/gtest.h>

using velmora::CommandType;
using velmora::JSONObject;
using velmora::SocketCmdError;
using velmora::SocketCmdException;

namespace {

class SocketCommandFactoryTest : public ::testing::Test {
protected:
    std::shared_ptr<velmora::SocketCommandProtocol> create(CommandType type, const JSONObject& json)
    {
        return factory.createCommand(type, json.dump(), json);
    }
    // The error the creation throws; none when a command is made.
    std::optional<SocketCmdError> creationError(CommandType type, const JSONObject& json)
    {
        try {
            create(type, json);
        } catch (const SocketCmdException& failure) {
            return failure.error();
        }
        return std::nullopt;
    }
    void run(velmora::SocketCommandProtocol& command)
    {
        dynamic_cast<velmora::VelmoraOperation&>(command).start();
    }

    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<RecordingSockets> sockets = std::make_shared<RecordingSockets>();
    velmora::SocketCommandFactory factory {presenter, sockets, nullptr, nullptr};
};

} // namespace

TEST(AdminCmdSubtypeTest, WordsMatchExactly)
{
    for (const char* word : {"inspectShow", "inspectHide", "inspectMove", "selectElement", "goUnder",
             "goUpper", "getStructure", "info", "getSuggestedElements", "hideSuggestedElements", "ping"}) {
        const auto subtype = velmora::adminCmdSubtype(word);
        ASSERT_TRUE(subtype) << word;
        EXPECT_EQ(velmora::textValue(*subtype), word);
    }
    for (const char* word : {"InspectShow", "PING", "ping ", ""})
        EXPECT_FALSE(velmora::adminCmdSubtype(word)) << word;
}

TEST_F(SocketCommandFactoryTest, CreationErrorsAndTheirLogLines)
{
    struct Case {
        CommandType type;
        JSONObject json;
        SocketCmdError error;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases {
        {CommandType::admin, JSONObject::object(), SocketCmdError::invalidType,
            {"unknown admin command : nil"}},
        {CommandType::admin, {{"type", "InspectShow"}, {"uid", 1}}, SocketCmdError::invalidType,
            {"unknown admin command : Optional(\"InspectShow\")"}},
        {CommandType::admin, {{"type", 5}, {"uid", 1}}, SocketCmdError::invalidType,
            {"unknown admin command : Optional(5)"}},
        {CommandType::admin, {{"type", "ping"}, {"uid", "7"}}, SocketCmdError::noId, {}},
        {CommandType::admin, {{"type", "ping"}}, SocketCmdError::noId, {}},
        {CommandType::admin, {{"type", "ping"}, {"uid", 1e300}}, SocketCmdError::noId, {}},
        {CommandType::admin, {{"type", "inspectShow"}, {"uid", 9223372036854775808ULL}}, SocketCmdError::noId,
            {}},
        {CommandType::admin, {{"type", "inspectHide"}, {"uid", nullptr}}, SocketCmdError::noId, {}},
        {CommandType::dataGrabber, {{"uid", 1}}, SocketCmdError::invalidFeedData,
            {"can't parse grabber cmd type "}},
        {CommandType::dataGrabber, {{"type", "CancelInterval"}}, SocketCmdError::invalidFeedData,
            {"can't parse grabber cmd type CancelInterval"}},
        {CommandType::dataGrabber, {{"type", "cancelInterval"}, {"uid", 3}}, SocketCmdError::noId, {}},
        {CommandType::dataGrabber, {{"type", "cancelInterval"}, {"cancelInterval", "3"}},
            SocketCmdError::noId, {}},
    };
    for (const auto& c : cases) {
        LogCapture logs;
        EXPECT_EQ(creationError(c.type, c.json), c.error) << c.json.dump();
        EXPECT_EQ(logs.messages(), c.logged) << c.json.dump();
    }
}

TEST_F(SocketCommandFactoryTest, CommandsBuiltInPlaceTakeTheirIdentifierAndType)
{
    struct Case {
        CommandType type;
        JSONObject json;
        std::int64_t identifier;
        CommandType commandType;
    };
    const std::vector<Case> cases {
        {CommandType::admin, {{"type", "ping"}, {"uid", 7.9}}, 7, CommandType::admin},
        {CommandType::admin, {{"type", "ping"}, {"uid", true}}, 1, CommandType::admin},
        {CommandType::admin, {{"type", "inspectShow"}, {"uid", -4}}, -4, CommandType::admin},
        {CommandType::admin, {{"type", "inspectHide"}, {"uid", 9223372036854775807LL}}, 9223372036854775807LL,
            CommandType::admin},
        {CommandType::dataGrabber, {{"type", "cancelInterval"}, {"cancelInterval", 7}, {"uid", 3}}, 7,
            CommandType::dataGrabber},
    };
    for (const auto& c : cases) {
        const auto command = create(c.type, c.json);
        ASSERT_TRUE(command) << c.json.dump();
        EXPECT_EQ(command->identifier(), c.identifier) << c.json.dump();
        EXPECT_EQ(command->type(), c.commandType) << c.json.dump();
    }
    const auto cancel = std::dynamic_pointer_cast<velmora::DataGrabberCommand>(
        create(CommandType::dataGrabber, {{"type", "cancelInterval"}, {"cancelInterval", 7}}));
    ASSERT_TRUE(cancel);
    EXPECT_TRUE(cancel->isCancelInterval());
    EXPECT_FALSE(cancel->view());
    EXPECT_FALSE(cancel->errorCode());
    EXPECT_EQ(cancel->response(), JSONObject::object());
}

TEST_F(SocketCommandFactoryTest, PingShowAndHideAnswerOnTheAdminReplyEvent)
{
    run(*create(CommandType::admin, {{"type", "inspectShow"}, {"uid", 5}}));
    run(*create(CommandType::admin, {{"type", "inspectShow"}, {"uid", 5}}));
    run(*create(CommandType::admin, {{"type", "inspectHide"}, {"uid", 6}}));
    run(*create(CommandType::admin, {{"type", "ping"}, {"uid", 12}}));

    const std::vector<JSONObject> expected {
        {{"uid", "5"}, {"result", "success"}},
        {{"uid", "5"}, {"result", "success"}},
        {{"uid", "6"}, {"result", "failed"}},
        {{"uid", 12}, {"type", "pong"}},
    };
    const auto sent = sockets->sent();
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t index = 0; index < sent.size(); ++index) {
        EXPECT_EQ(sent[index].event, "passToAdmin");
        EXPECT_EQ(sent[index].payload, expected[index]) << index;
    }
    EXPECT_EQ(presenter->requests(),
        (std::vector<std::string> {"presentOverlay", "presentOverlay", "hideSelection", "showStatusBadge"}));
}

TEST_F(SocketCommandFactoryTest, ACancelledCommandOnlyFinishes)
{
    auto command = create(CommandType::admin, {{"type", "ping"}, {"uid", 1}});
    auto& operation = dynamic_cast<velmora::VelmoraOperation&>(*command);
    operation.cancel();
    operation.start();
    EXPECT_TRUE(operation.isFinished());
    EXPECT_EQ(sockets->count(), 0U);
}
