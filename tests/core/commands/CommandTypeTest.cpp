#include "core/commands/CommandType.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(CommandTypeTest, ReadsOnlyItsExactTexts)
{
    struct Case {
        std::string_view text;
        std::optional<CommandType> expected;
    };
    const Case cases[] = {
        {"adminCommand", CommandType::admin},
        {"deviceStatus", CommandType::deviceStatus},
        {"previewData", CommandType::previewData},
        {"testQuery", CommandType::testQuery},
        {"testSummary", CommandType::testSummary},
        {"dataGrabber", CommandType::dataGrabber},
        {"AdminCommand", std::nullopt},
        {"adminCommand ", std::nullopt},
        {" adminCommand", std::nullopt},
        {"admin", std::nullopt},
        {"ping", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fromRawValue<CommandType>(c.text), c.expected);
        if (c.expected) {
            EXPECT_EQ(rawValue(*c.expected), c.text);
        }
    }
}

TEST(CommandTypeTest, RepliesGoOnTheTypesOwnEventOrItsText)
{
    struct Case {
        CommandType type;
        std::string event;
        bool inTable;
    };
    const Case cases[] = {
        {CommandType::admin, "passToAdmin", true},
        {CommandType::dataGrabber, "dataGrabber", true},
        {CommandType::testQuery, "testQueryResponse", true},
        {CommandType::deviceStatus, "deviceStatus", false},
        {CommandType::previewData, "previewData", false},
        {CommandType::testSummary, "testSummary", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(replyEventName(c.type), c.event);
        EXPECT_EQ(responseEventNames().count(c.type), c.inTable ? 1u : 0u);
    }
}
