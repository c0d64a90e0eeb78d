#include "core/KeyWindow.h"

#include "integration/SceneAdminExchange.h"

#include <UIKit/UIWindow.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

constexpr std::int64_t notFound = 9223372036854775807;

using Reply = SentReply;

} // namespace

// The agent on the sample scene, asked admin commands by the loopback server.
using AdminCommandTest = SceneAdminExchange;

TEST_F(AdminCommandTest, CreationErrorsAreAnsweredAndTheAgentStaysUp)
{
    struct Case {
        std::string frame;
        std::optional<Reply> reply;
        std::string logged;
    };
    const auto internal = [](const char* event, std::int64_t uid) {
        return Reply {event, {{"errorType", "internalError"}, {"uid", uid}}};
    };
    const auto unsupported = [](std::int64_t uid) {
        return Reply {"passToAdmin", {{"errorType", "lineTypeNotSupported"}, {"uid", uid}}};
    };
    const std::vector<Case> cases {
        {adminFrame(json::object()), unsupported(notFound), "unknown admin command : nil"},
        {adminFrame({{"type", "InspectShow"}, {"uid", 1}}), unsupported(1),
            "unknown admin command : Optional(\"InspectShow\")"},
        {adminFrame({{"type", 5}, {"uid", 2}}), unsupported(2), "unknown admin command : Optional(5)"},
        {R"(["dataGrabber", {"uid": 3}])", internal("dataGrabber", 3), "can't parse grabber cmd type "},
        {R"(["dataGrabber", {"type": "cancelInterval", "uid": 3}])", internal("dataGrabber", notFound), ""},
        {R"(["dataGrabber", {"type": "cancelInterval", "cancelInterval": 7}])", std::nullopt, ""},
        {adminFrame({{"type", "selectElement"}}), internal("passToAdmin", notFound), ""},
        {adminFrame({{"type", "selectElement"}, {"uid", 1e300}}), internal("passToAdmin", notFound), ""},
        {adminFrame({{"type", "selectElement"}, {"uid", 4}, {"coordinates", {{"x", "0.5"}, {"y", 0.5}}}}),
            internal("passToAdmin", 4), ""},
        {adminFrame({{"type", "selectElement"}, {"uid", 5}, {"selectors", json::array()}}),
            internal("passToAdmin", 5), ""},
        {adminFrame({{"type", "info"}, {"uid", 6}, {"kind", "Location"}}), internal("passToAdmin", 6), ""},
        {adminFrame({{"type", "info"}, {"uid", 7}}), internal("passToAdmin", 7), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        const auto replies = exchange(c.frame);
        EXPECT_EQ(replies, c.reply ? std::vector<Reply> {*c.reply} : std::vector<Reply> {});
        if (!c.logged.empty()) {
            EXPECT_TRUE(waitForLog(c.logged));
        }
    }
}

TEST_F(AdminCommandTest, SelectsElementsEveryWayAndMarksThem)
{
    const auto bySelectors = json {{"xpath", "//UIButton"}, {"ifMultipleFoundReturn", 2}};
    const auto second = ask({{"type", "selectElement"}, {"uid", 1}, {"selectors", bySelectors}});
    EXPECT_EQ(second["uid"], "1");
    EXPECT_EQ(second["result"], "success");
    EXPECT_EQ(second["selectors"], bySelectors);
    EXPECT_EQ(second["name"], "UIButton");
    EXPECT_EQ(second["info"]["accessibilityIdentifier"], "home.trailer");
    EXPECT_FALSE(second.contains("xpath"));
    EXPECT_FALSE(second["info"].contains("xpath"));
    EXPECT_EQ(second["elementCount"], 3); // Play, Trailer, Add to list

    const auto structure = ask({{"type", "getStructure"}, {"uid", 2}});
    ASSERT_TRUE(structure["structure"].is_array());
    const auto& window = structure["structure"][0];
    EXPECT_EQ(window["attributes"]["name"], "UIWindow") << window.dump().substr(0, 300);
    const auto id = second["_id"].get<std::string>();
    const auto byId = ask({{"type", "selectElement"}, {"uid", 3}, {"_id", id}});
    EXPECT_EQ(byId["result"], "success");
    EXPECT_EQ(byId["_id"], id);
    EXPECT_EQ(byId["elementCount"], 1);
    ASSERT_TRUE(byId["selectors"].is_object());
    EXPECT_EQ(byId["selectors"].size(), 1u);
    EXPECT_TRUE(byId["selectors"]["xpath"].is_string());
    EXPECT_FALSE(byId.contains("xpath"));

    const auto byPoint
        = ask({{"type", "selectElement"}, {"uid", 4}, {"coordinates", {{"x", 0.5}, {"y", 0.5}}}});
    EXPECT_EQ(byPoint["result"], "success");
    EXPECT_TRUE(byPoint["selectors"]["xpath"].is_string());

    // The pointer is where the point put it, so the element under it is the same one.
    const auto atPointer = ask({{"type", "selectElement"}, {"uid", 5}});
    EXPECT_EQ(atPointer["_id"], byPoint["_id"]);

    // "coordinates" before "_id" before "selectors".
    const auto all = ask({{"type", "selectElement"}, {"uid", 6}, {"coordinates", {{"x", 0.5}, {"y", 0.5}}},
        {"_id", id}, {"selectors", bySelectors}});
    EXPECT_EQ(all["_id"], byPoint["_id"]);
    const auto idOverSelectors
        = ask({{"type", "selectElement"}, {"uid", 7}, {"_id", id}, {"selectors", {{"xpath", "//UILabel"}}}});
    EXPECT_EQ(idOverSelectors["_id"], id);
    EXPECT_EQ(idOverSelectors["selectors"].size(), 1u);

    const auto miss
        = ask({{"type", "selectElement"}, {"uid", 9}, {"selectors", {{"xpath", "//NoSuchView"}}}});
    EXPECT_EQ(miss, (json {{"uid", "9"}, {"result", "failed"}, {"type", "elementNotFound"}}));
    const auto badXPath = ask({{"type", "selectElement"}, {"uid", 10}, {"selectors", {{"xpath", "//["}}}});
    EXPECT_EQ(badXPath, (json {{"uid", "10"}, {"result", "failed"}, {"type", "elementNotFound"}}));

    auto requests = presenter().requests();
    std::erase_if(requests, [](const std::string& request) {
        return request != "showSelection" && request != "movePointer" && request != "showElementNotFound";
    });
    EXPECT_EQ(requests,
        (std::vector<std::string> {"showSelection", "showSelection", "movePointer", "showSelection",
            "showSelection", "movePointer", "showSelection", "showSelection", "showElementNotFound",
            "showElementNotFound"}));
}

TEST_F(AdminCommandTest, InfoAnswersTheLocationAndTheVideoPlayer)
{
    const auto home = ask({{"type", "info"}, {"uid", 1}, {"kind", "location"}});
    EXPECT_EQ(home, (json {{"uid", "1"}, {"val", "Home"}}));
    const auto noPlayer = ask({{"type", "info"}, {"uid", 2}, {"kind", "video"}});
    EXPECT_EQ(noPlayer, (json {{"uid", "2"}, {"result", "failed"}, {"type", "elementNotFound"}}));

    show({.tab = tvdemo::TVDemoTab::search});
    const auto search = ask({{"type", "info"}, {"uid", 3}, {"kind", "location"}});
    EXPECT_EQ(search["val"], "Search");

    show({.tab = tvdemo::TVDemoTab::player});
    const auto video = ask({{"type", "info"}, {"uid", 4}, {"kind", "video"}});
    EXPECT_EQ(video["result"], "success");
    EXPECT_EQ(video["name"], "VideoPlayer");
    EXPECT_EQ(video["elementCount"], 1);
    EXPECT_FALSE(video.contains("selectors"));
    EXPECT_FALSE(video.contains("xpath"));
    EXPECT_TRUE(waitForLog("VideoPlayer missing XPath"));
}

TEST_F(AdminCommandTest, StructureAndInfoWithoutAKeyWindow)
{
    const auto structure = ask({{"type", "getStructure"}, {"uid", 8}});
    EXPECT_EQ(structure["uid"], 8);
    EXPECT_EQ(structure["type"], "structure");
    ASSERT_EQ(structure["structure"].size(), 1u);
    EXPECT_EQ(structure["structure"][0]["attributes"]["name"], "UIWindow");

    tvdemo::disconnectTVDemoScene(scene);
    scene = {};
    ASSERT_FALSE(velmora::keyWindow());
    EXPECT_EQ(ask({{"type", "getStructure"}, {"uid", 9}}),
        (json {{"uid", 9}, {"type", "structure"}, {"structure", json::array({json::object()})}}));
    EXPECT_EQ(
        ask({{"type", "info"}, {"uid", 10}, {"kind", "location"}}), (json {{"uid", "10"}, {"val", ""}}));
}

TEST_F(AdminCommandTest, OutlandishInputGetsAClearReply)
{
    EXPECT_EQ(ask({{"type", "selectElement"}, {"uid", 1}, {"coordinates", {{"x", 1e308}, {"y", -1}}}}),
        (json {{"uid", "1"}, {"result", "failed"}, {"type", "elementNotFound"}}));
    EXPECT_EQ(ask({{"type", "selectElement"}, {"uid", 2}, {"_id", std::string(1 << 20, 'x')}}),
        (json {{"uid", "2"}, {"result", "failed"}, {"type", "elementNotFound"}}));
    EXPECT_EQ(
        ask({{"type", "ping"}, {"uid", 1e300}}), (json {{"errorType", "internalError"}, {"uid", notFound}}));
}

// Each view level nests two levels of the reply, which the JSON writer bounds: a tree too deep
// to be sent whole is answered as a structure reply without a structure, never dropped.
TEST_F(AdminCommandTest, TheDeepestStructuresAreSentWholeOrAnsweredWithout)
{
    struct Case {
        std::size_t levels;
        bool sentWhole;
    };
    const std::vector<Case> cases {{255, true}, {256, false}, {257, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        show({});
        // A chain of views under the window, deeper than the scene's own tree.
        auto parent = std::static_pointer_cast<UIView>(scene.window);
        for (std::size_t level = 1; level < c.levels; ++level) {
            auto child = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
            parent->addSubview(child);
            parent = child;
        }
        // Both requests that answer with the structure.
        for (const char* type : {"getStructure", "getSuggestedElements"}) {
            SCOPED_TRACE(type);
            const auto reply = ask({{"type", type}, {"uid", 11}});
            EXPECT_EQ(reply["uid"], 11);
            if (std::string(type) == "getStructure") {
                EXPECT_EQ(reply["type"], "structure");
            }
            EXPECT_EQ(reply.contains("structure"), c.sentWhole);
            if (!c.sentWhole) {
                EXPECT_TRUE(waitForLog("View tree is nested deeper than 255 levels"));
                continue;
            }
            auto node = reply["structure"][0];
            std::size_t depth = 1;
            while (!node["children"].empty()) {
                node = node["children"].back();
                ++depth;
            }
            EXPECT_EQ(depth, c.levels);
        }
    }
}
