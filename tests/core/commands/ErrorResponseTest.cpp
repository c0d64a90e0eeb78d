#include "core/commands/ErrorResponse.h"
#include "core/commands/NotFound.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(ErrorResponseTest, CarriesTheErrorTypeTextAndTheUid)
{
    struct Case {
        SocketCmdError error;
        std::string_view name;
        std::string_view errorType;
    };
    const Case cases[] = {
        {SocketCmdError::noId, "noId", "internalError"},
        {SocketCmdError::invalidType, "invalidType", "lineTypeNotSupported"},
        {SocketCmdError::invalidFeedData, "invalidFeedData", "internalError"},
        {SocketCmdError::syntaxError, "syntaxError", "syntaxError"},
        {SocketCmdError::commandFactoryFailed, "commandFactoryFailed", "internalError"},
        {SocketCmdError::setTextFailed, "setTextFailed", "elementNotSupported"},
        {SocketCmdError::internalError, "internalError", "internalError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(caseName(c.error), c.name);
        EXPECT_EQ(errorResponse(c.error, 12), (JSONObject {{"errorType", c.errorType}, {"uid", 12}}));
    }
}

TEST(ErrorResponseTest, WritesNotFoundAsTheLargestSignedInteger)
{
    const JSONObject reply = errorResponse(SocketCmdError::noId, NotFound);
    EXPECT_EQ(reply.dump(), R"({"errorType":"internalError","uid":9223372036854775807})");
}

TEST(ErrorResponseTest, ExtraEntriesAreAddedAndReplaceTheirKeys)
{
    const JSONObject extra {{"message", "WebSocket can't handle unknown message \u2013 nope"}, {"uid", 5}};
    const JSONObject reply = errorResponse(SocketCmdError::invalidType, NotFound, extra);
    EXPECT_EQ(reply,
        (JSONObject {{"errorType", "lineTypeNotSupported"}, {"uid", 5},
            {"message", "WebSocket can't handle unknown message \u2013 nope"}}));
}
