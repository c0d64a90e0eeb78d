#include "viewtree/build/ViewConverter+BuildXML.h"
#include "viewtree/build/XMLElement+Dictionary.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/walk/ViewTreeDepth.h"

#include "support/ViewBuilding.h"
#include "support/WindowTest.h"

#include <Foundation/NSJSONSerialization.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>

using namespace velmora;

TEST(StructureDictionaryTest, AttributesAreTypedByName)
{
    struct Case {
        const char* name;
        const char* text;
        JSONObject typed; // null: left out
    };
    const std::vector<Case> cases {
        {"alpha", "0.5", 0.5},
        {"fontSize", "12.0", 12.0},
        {"leftAbsolute", " -3e2px", -300.0},
        {"width", "0.1", static_cast<double>(0.1f)},
        {"top", "none", 0.0},
        {"height", "1e39", static_cast<double>(FLT_MAX)},
        {"left", "-1e39", -static_cast<double>(FLT_MAX)},
        {"flag", "96", 96},
        {"tagInt", "7", 7},
        {"numberOfSegments", "3", 3},
        {"videoPos", "12.7", 12},
        {"videoLength", "-4x", -4},
        {"isFocused", "true", true},
        {"isEnabled", "false", false},
        {"isOpaque", "YES", true},
        {"hasMetaData", "0", false},
        {"hasNavMarkers", "+007", true},
        {"name", "UILabel", "UILabel"},
        {"text", "Tom &amp; Jerry", "Tom &amp; Jerry"},
        {"state", "", ""},
        {"isSuggested", "true", nullptr},
        {"_id", "A", nullptr},
        {"reuseId", "cell", nullptr},
        {"keyboard", "0", nullptr},
        {"XPath", "//UILabel", nullptr},
        {"title", "Home", nullptr},
        {"isPresentingView", "true", nullptr},
        {"notAnAttribute", "1", nullptr},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto typed = typedAttributes({{testCase.name, testCase.text}});
        if (testCase.typed.is_null()) {
            EXPECT_TRUE(typed.empty());
            continue;
        }
        ASSERT_TRUE(typed.contains(testCase.name));
        EXPECT_EQ(typed.at(testCase.name), testCase.typed);
        EXPECT_EQ(typed.at(testCase.name).type(), testCase.typed.type());
    }
}

TEST(StructureDictionaryTest, NodesNestInChildOrderWithTheIdentifierBesideTheName)
{
    auto window
        = std::make_shared<XMLElement>("UIWindow", XMLAttributeMap {{"_id", "w"}, {"name", "UIWindow"}});
    auto first = std::make_shared<XMLElement>("UIView", XMLAttributeMap {{"_id", "1"}});
    first->addChild(
        std::make_shared<XMLElement>("UILabel", XMLAttributeMap {{"_id", "1.1"}, {"flag", "96"}}));
    window->addChild(first);
    window->addChild(std::make_shared<XMLElement>("UIButton", XMLAttributeMap {}));

    const auto leaf = [](const char* name, const char* identifier, JSONObject attributes) {
        return JSONObject {{"nodeName", name}, {"nodeType", 1}, {"_id", identifier},
            {"attributes", std::move(attributes)}, {"children", JSONObject::array()}};
    };
    auto expectedFirst = leaf("UIView", "1", JSONObject::object());
    expectedFirst["children"].push_back(leaf("UILabel", "1.1", {{"flag", 96}}));
    const JSONObject button {{"nodeName", "UIButton"}, {"nodeType", 1}, {"attributes", JSONObject::object()},
        {"children", JSONObject::array()}};
    const JSONObject expected {{"nodeName", "UIWindow"}, {"nodeType", 1}, {"_id", "w"},
        {"attributes", {{"name", "UIWindow"}}}, {"children", {expectedFirst, button}}};
    EXPECT_EQ(dictionaryRepresentation(*window), expected);
}

class StructureBuildTest : public WindowTest { };

TEST_F(StructureBuildTest, TheStructureIsTheBasicTreeAndFailsWhenItCannotBeSentWhole)
{
    const ViewConverter converter;
    addTo<UILabel>(window_)->setText("Play");
    const auto structure = buildStructure(converter, *window_);
    ASSERT_TRUE(structure);
    const auto list = JSONObject::parse(structure->listText);
    EXPECT_EQ(list[0].at("nodeName"), "UIWindow");
    EXPECT_EQ(list[0].at("children")[0].at("attributes"),
        (JSONObject {{"name", "UILabel"}, {"flag", 32}, {"text", "Play"}}));

    std::shared_ptr<UIView> parent = window_;
    for (std::size_t level = 1; level < structureDepthLimit; ++level)
        parent = addTo<UIView>(parent);
    const auto deepest = buildStructure(converter, *window_);
    ASSERT_TRUE(deepest);
    // As a reply holds it.
    EXPECT_TRUE(
        NSJSONSerialization::dataWithJSONObject({{"structure", JSONObject::parse(deepest->listText)}}));
    addTo<UIView>(parent);
    EXPECT_FALSE(buildStructure(converter, *window_));
}
