#include "integration/SceneAdminExchange.h"

#include "scene/HomeViewController.h"
#include <UIKit/UIButton.h>
#include <UIKit/UIScreen.h>

#include <gtest/gtest.h>

#include <algorithm>

using nlohmann::json;

namespace {

constexpr std::int64_t notFound = 9223372036854775807;

json failedLookup(const char* uid)
{
    return {{"uid", uid}, {"result", "failed"}, {"type", "elementNotFound"}};
}

SentReply internalError(const char* event, std::int64_t uid)
{
    return {event, {{"errorType", "internalError"}, {"uid", uid}}};
}

} // namespace

// The pointer, stacking, suggestion and test-report commands against the sample scene.
class InspectionCommandsTest : public SceneAdminExchange {
protected:
    // The requests made of the presenter since the last call.
    std::vector<std::string> newRequests()
    {
        const auto all = presenter().requests();
        std::vector<std::string> fresh(all.begin() + std::ptrdiff_t(std::min(seen_, all.size())), all.end());
        seen_ = all.size();
        return fresh;
    }
    std::vector<std::string> newRequestsExcept(const std::string& left)
    {
        auto requests = newRequests();
        std::erase(requests, left);
        return requests;
    }

private:
    std::size_t seen_ = 0;
};

TEST_F(InspectionCommandsTest, MovesThePointerAndStepsThroughTheStackUnderIt)
{
    EXPECT_EQ(ask({{"type", "goUpper"}, {"uid", 1}}), failedLookup("1"));
    newRequests();
    EXPECT_TRUE(exchange(adminFrame({{"type", "inspectMove"}, {"uid", 2}, {"x", 0.5}, {"y", 0.5}})).empty());
    const auto screen = UIScreen::mainScreen().bounds().size;
    EXPECT_EQ(presenter().pointerPosition().x, screen.width / 2);
    EXPECT_EQ(presenter().pointerPosition().y, screen.height / 2);
    EXPECT_EQ(
        newRequestsExcept("showDeviceStatus"), (std::vector<std::string> {"presentOverlay", "movePointer"}));

    const auto top = ask({{"type", "selectElement"}, {"uid", 3}});
    ASSERT_EQ(top["result"], "success");
    const auto depth = top["elementCount"].get<std::size_t>();
    ASSERT_GT(depth, 2u);
    newRequests();

    std::vector<json> stack {top["_id"]};
    for (std::size_t step = 1; step < depth; ++step) {
        const auto under = ask({{"type", "goUnder"}, {"uid", 4}});
        EXPECT_EQ(under["result"], "success");
        EXPECT_EQ(under["uid"], "4");
        EXPECT_TRUE(under["selectors"]["xpath"].is_string());
        EXPECT_FALSE(under["info"].contains("xpath"));
        stack.push_back(under["_id"]);
    }
    EXPECT_EQ(std::set<json>(stack.begin(), stack.end()).size(), depth);
    // Past the bottom the step stays there; going upper then walks back to the top.
    std::vector<json> upward {ask({{"type", "goUnder"}, {"uid", 5}})["_id"]};
    EXPECT_EQ(upward.front(), stack.back());
    for (std::size_t step = 0; step <= depth; ++step)
        upward.push_back(ask({{"type", "goUpper"}, {"uid", 6}})["_id"]);
    upward.erase(std::unique(upward.begin(), upward.end()), upward.end());
    EXPECT_EQ(upward, std::vector<json>(stack.rbegin(), stack.rend()));
    EXPECT_EQ(
        newRequestsExcept("showDeviceStatus"), std::vector<std::string>(2 * depth + 1, "showSelection"));
}

TEST_F(InspectionCommandsTest, StepsFromTheElementAPreviewOrTheVideoInfoSelected)
{
    EXPECT_TRUE(
        exchange(frame("previewData", {{"result", "fail"}, {"val", {{"xpath", "//UIButton"}}}})).empty());
    const auto underButton = ask({{"type", "goUnder"}, {"uid", 1}});
    EXPECT_EQ(underButton["result"], "success");
    EXPECT_NE(underButton["name"], "UIButton");

    show({.tab = tvdemo::TVDemoTab::player});
    ASSERT_EQ(ask({{"type", "info"}, {"uid", 2}, {"kind", "video"}})["result"], "success");
    const auto underVideo = ask({{"type", "goUnder"}, {"uid", 3}});
    EXPECT_EQ(underVideo["result"], "success");
    EXPECT_NE(underVideo["name"], "VideoPlayer");
}

TEST_F(InspectionCommandsTest, ShowHideAndPing)
{
    EXPECT_EQ(ask({{"type", "inspectShow"}, {"uid", 1}}), (json {{"uid", "1"}, {"result", "success"}}));
    EXPECT_EQ(ask({{"type", "inspectShow"}, {"uid", 2}}), (json {{"uid", "2"}, {"result", "success"}}));
    EXPECT_EQ(ask({{"type", "inspectHide"}, {"uid", 6}}), (json {{"uid", "6"}, {"result", "failed"}}));
    EXPECT_EQ(ask({{"type", "ping"}, {"uid", 12}}), (json {{"uid", 12}, {"type", "pong"}}));
    EXPECT_EQ(
        ask({{"type", "ping"}, {"uid", "12"}}), (json {{"errorType", "internalError"}, {"uid", notFound}}));
    auto requests = newRequestsExcept("showDeviceStatus");
    EXPECT_EQ(requests,
        (std::vector<std::string> {"presentOverlay", "presentOverlay", "hideSelection", "showStatusBadge"}));
}

TEST_F(InspectionCommandsTest, SuggestsNumbersAndDrawsTheSuggestions)
{
    // A suggestible view with nothing on screen: listed, never numbered.
    auto hidden = std::make_shared<UIButton>(CGRect {});
    scene.home->view()->addSubview(hidden);

    const auto bare = ask({{"type", "getSuggestedElements"}, {"uid", 1}, {"withStructure", false}});
    EXPECT_EQ(bare["uid"], 1);
    EXPECT_EQ(bare["type"], "suggestedElements");
    EXPECT_FALSE(bare.contains("structure"));
    const auto full = ask({{"type", "getSuggestedElements"}, {"uid", 2}});
    ASSERT_EQ(full["structure"].size(), 1u);
    EXPECT_EQ(full["structure"][0]["attributes"]["name"], "UIWindow");
    EXPECT_EQ(full["elements"].size(), bare["elements"].size());

    std::vector<std::string> listed;
    std::vector<std::string> onScreen;
    for (const auto& element : full["elements"]) {
        EXPECT_FALSE(element.contains("flag"));
        EXPECT_EQ(element["selectors"]["xpath"], element["info"]["xpath"]);
        listed.push_back(element["_id"]);
        if (element["info"]["width"] != 0.0 || element["info"]["height"] != 0.0)
            onScreen.push_back(element["_id"]);
    }
    ASSERT_LT(onScreen.size(), listed.size());
    ASSERT_GT(onScreen.size(), 2u);
    EXPECT_TRUE(newRequestsExcept("showDeviceStatus").empty());

    const auto drawn = [&] {
        std::vector<std::string> ids;
        for (const auto& suggestion : presenter().drawnSuggestions())
            ids.push_back(suggestion.identifier.value_or("-"));
        return ids;
    };
    EXPECT_EQ(ask({{"type", "hideSuggestedElements"}, {"uid", 3}, {"elements", json::array()}}),
        (json {{"uid", "3"}, {"result", "success"}}));
    EXPECT_EQ(drawn(), onScreen);
    const auto numbered = presenter().drawnSuggestions();
    for (std::size_t index = 0; index < numbered.size(); ++index)
        EXPECT_EQ(numbered[index].orderId, std::int64_t(index) + 1);

    ask({{"type", "hideSuggestedElements"}, {"uid", 4}, {"elements", {onScreen[1]}}});
    auto allButOne = onScreen;
    allButOne.erase(allButOne.begin() + 1);
    EXPECT_EQ(drawn(), allButOne);
    for (const auto& hideAll : {json {{"type", "hideSuggestedElements"}, {"uid", 5}},
             json {{"type", "hideSuggestedElements"}, {"uid", 6}, {"elements", {onScreen[0], 5}}}}) {
        EXPECT_EQ(ask(hideAll)["result"], "success");
        EXPECT_TRUE(drawn().empty());
    }
    newRequests();

    // Once on screen the view is numbered too: a second request renumbers from 1 but leaves
    // the drawing alone.
    hidden->setFrame({{100, 100}, {50, 50}});
    ask({{"type", "getSuggestedElements"}, {"uid", 7}, {"withStructure", false}});
    EXPECT_TRUE(newRequestsExcept("showDeviceStatus").empty());
    ask({{"type", "hideSuggestedElements"}, {"uid", 8}, {"elements", json::array()}});
    const auto renumbered = presenter().drawnSuggestions();
    ASSERT_EQ(renumbered.size(), onScreen.size() + 1);
    for (std::size_t index = 0; index < renumbered.size(); ++index)
        EXPECT_EQ(renumbered[index].orderId, std::int64_t(index) + 1);
}

TEST_F(InspectionCommandsTest, BadRequestsGetTheirReplyOrSilenceAndTheAgentStaysUp)
{
    const std::vector<std::pair<std::string, std::vector<SentReply>>> cases {
        {adminFrame({{"type", "getSuggestedElements"}, {"uid", "7"}}), {}},
        {adminFrame({{"type", "getSuggestedElements"}, {"uid", 7.5}}), {}},
        {adminFrame({{"type", "getSuggestedElements"}, {"uid", true}}), {}},
        {adminFrame({{"type", "getSuggestedElements"}, {"uid", 8}, {"withStructure", 1}}), {}},
        {adminFrame({{"type", "getSuggestedElements"}}), {internalError("passToAdmin", notFound)}},
        {adminFrame({{"type", "inspectMove"}, {"uid", 1}, {"x", "0.5"}, {"y", 0.5}}),
            {internalError("passToAdmin", 1)}},
        {adminFrame({{"type", "inspectMove"}, {"uid", 2}, {"x", 1e308}, {"y", 0.5}}),
            {internalError("passToAdmin", 2)}},
        {adminFrame({{"type", "goUnder"}, {"uid", "3"}}), {internalError("passToAdmin", notFound)}},
        {adminFrame({{"type", "hideSuggestedElements"}, {"uid", 4}, {"elements", {"x", 5}}}),
            {{"passToAdmin", {{"uid", "4"}, {"result", "success"}}}}},
        {frame("testSummary", {{"result", "exit"}}), {}},
        {frame("testSummary", {{"result", "Success"}}), {internalError("testSummary", notFound)}},
        {frame("previewData", {{"result", "warning"}, {"title", "Tap"}}), {}},
        {frame("previewData", {{"result", "exit"}, {"val", "//UIButton"}}), {}},
        {frame("previewData", {{"result", "success"}, {"title", std::string(1 << 20, 't')}}), {}},
        {frame("previewData", {{"title", "no result"}, {"uid", 9}}), {internalError("previewData", 9)}},
        {frame("testQuery", {{"type", "assert"}, {"uid", 5}}),
            {{"testQueryResponse", {{"errorType", "lineTypeNotSupported"}, {"uid", 5}}}}},
        {frame("testQuery", {{"type", "other"}}),
            {{"testQueryResponse", {{"errorType", "lineTypeNotSupported"}, {"uid", notFound}}}}},
    };
    for (const auto& [sent, replies] : cases)
        EXPECT_EQ(exchange(sent), replies) << sent.substr(0, 200);
    const auto requests = presenter().requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "showTestResult"), 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "showPreview"), 3);
}
