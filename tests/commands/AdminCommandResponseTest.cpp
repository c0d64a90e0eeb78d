#include "commands/AdminCommandResponse.h"

#include "support/agent/LogCapture.h"

#include <gtest/gtest.h>

using velmora::AdminCmdSubtype;
using velmora::AdminCommandResponse;
using velmora::JSONObject;

namespace {

struct ReplyCase {
    const char* name;
    JSONObject built;
    JSONObject expected;
};

} // namespace

TEST(AdminCommandResponseTest, BuildersGiveEachReplyItsShape)
{
    const auto s = JSONObject {{"name", "UIWindow"}};
    const auto element = JSONObject {{"_id", "a1"}, {"name", "UIButton"}, {"flag", true},
        {"selectors", {{"xpath", "//UIButton"}}}, {"text", "Play"}, {"left", 4}};
    const std::vector<ReplyCase> cases {
        {"result", AdminCommandResponse::result(false, 42, std::nullopt).json(),
            {{"uid", "42"}, {"result", "success"}}},
        {"failed structure result",
            AdminCommandResponse::result(true, 42, AdminCmdSubtype::getStructure).json(),
            {{"uid", "42"}, {"result", "failed"}, {"type", "structure"}}},
        {"result of ping", AdminCommandResponse::result(false, -3, AdminCmdSubtype::ping).json(),
            {{"uid", "-3"}, {"result", "success"}, {"type", "pong"}}},
        {"result of info has no type", AdminCommandResponse::result(false, 1, AdminCmdSubtype::info).json(),
            {{"uid", "1"}, {"result", "success"}}},
        {"structure without object",
            AdminCommandResponse::structure(std::nullopt, 7, AdminCmdSubtype::getSuggestedElements).json(),
            {{"uid", 7}, {"type", "suggestedElements"}}},
        {"structure with object, no type",
            AdminCommandResponse::structure(s, 7, AdminCmdSubtype::info).json(),
            {{"uid", 7}, {"structure", JSONObject::array({s})}}},
        {"pong", AdminCommandResponse::pong(3).json(), {{"uid", 3}, {"type", "pong"}}},
        {"value", AdminCommandResponse::value("{{0, 0}, {10, 10}}", 9).json(),
            {{"uid", "9"}, {"val", "{{0, 0}, {10, 10}}"}}},
        {"failed element ignores element and count",
            AdminCommandResponse::element(element, 5, true, 3).json(),
            {{"uid", "5"}, {"result", "failed"}, {"type", "elementNotFound"}}},
        {"element", AdminCommandResponse::element(element, 5, false, 2).json(),
            {{"uid", "5"}, {"result", "success"}, {"_id", "a1"}, {"name", "UIButton"}, {"flag", true},
                {"selectors", {{"xpath", "//UIButton"}}},
                {"info", {{"name", "UIButton"}, {"text", "Play"}, {"left", 4}}}, {"elementCount", 2}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name << ": " << c.built.dump();
}

TEST(AdminCommandResponseTest, AnElementWithoutObjectSelectorsIsSentWithoutThemAndWarned)
{
    struct Case {
        JSONObject element;
        JSONObject expected;
        const char* warning;
    };
    const std::vector<Case> cases {
        {{{"name", "UIButton"}}, {{"name", "UIButton"}, {"info", {{"name", "UIButton"}}}},
            "UIButton missing XPath"},
        {{{"name", "UILabel"}, {"selectors", JSONObject::array({"//UILabel"})}, {"xpath", "//UILabel"}},
            {{"name", "UILabel"}, {"info", {{"name", "UILabel"}, {"xpath", "//UILabel"}}}},
            "UILabel missing XPath"},
        {{{"_id", "x"}}, {{"_id", "x"}, {"info", JSONObject::object()}}, " missing XPath"},
    };
    for (const auto& c : cases) {
        LogCapture logs;
        const auto response = AdminCommandResponse::result(false, 0, std::nullopt);
        EXPECT_EQ(response.rebuilding(c.element), c.expected) << c.element.dump();
        EXPECT_EQ(logs.messages(), std::vector<std::string> {c.warning});
    }
}

TEST(AdminCommandResponseTest, AddElementsRebuildsEachInOrderAndReplacesEarlierOnes)
{
    auto response = AdminCommandResponse::structure(std::nullopt, 1, AdminCmdSubtype::getSuggestedElements);
    const auto first = JSONObject {{"name", "A"}, {"selectors", {{"xpath", "//A"}}}};
    const auto second = JSONObject {{"name", "B"}, {"selectors", {{"xpath", "//B"}}}};
    response.add({first});
    response.add({second, first});
    EXPECT_EQ(response.json()["elements"],
        JSONObject::array({response.rebuilding(second), response.rebuilding(first)}));
    EXPECT_EQ(response.json()["elements"][0]["info"], (JSONObject {{"name", "B"}}));
}
