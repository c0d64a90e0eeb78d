#include "viewtree/attributes/XMLAttribute.h"
#include "viewtree/attributes/ElementType.h"
#include "viewtree/attributes/XMLAttributeGroup.h"
#include "viewtree/attributes/XMLAttributeLists.h"

#include "support/RCTTextView.h"
#include "support/TVStackedImageView.h"

#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace velmora;

namespace {
class StyledTextView final : public RCTTextView { };

std::vector<std::string_view> names(const auto& attributes)
{
    std::vector<std::string_view> texts;
    for (const auto attribute : attributes)
        texts.push_back(rawValue(attribute));
    return texts;
}
} // namespace

TEST(XMLAttributeTest, CasesKeepTheirOrderAndTextNames)
{
    ASSERT_EQ(allXMLAttributes.size(), 45u);
    EXPECT_EQ(allXMLAttributes.front(), XMLAttribute::accessibilityId);
    EXPECT_EQ(allXMLAttributes.back(), XMLAttribute::isPresentingView);
    const auto texts = names(allXMLAttributes);
    EXPECT_EQ(std::set<std::string_view>(texts.begin(), texts.end()).size(), 45u)
        << "text names are distinct";
    for (std::size_t index = 0; index < allXMLAttributes.size(); ++index)
        EXPECT_EQ(static_cast<std::size_t>(allXMLAttributes[index]), index) << "case numbers are positions";

    struct Case {
        XMLAttribute attribute;
        std::string_view text;
    };
    const Case renamed[] = {
        {XMLAttribute::accessibilityId, "accessibilityIdentifier"},
        {XMLAttribute::segmentsCount, "numberOfSegments"},
        {XMLAttribute::controlState, "state"},
        {XMLAttribute::identifier, "_id"},
        {XMLAttribute::idx, "index"},
        {XMLAttribute::xpath, "XPath"},
        {XMLAttribute::videoPosition, "videoPos"},
        {XMLAttribute::videoDuration, "videoLength"},
        {XMLAttribute::videoURL, "videoUrl"},
        {XMLAttribute::proposalURL, "proposedUrl"},
        {XMLAttribute::sceneTitle, "title"},
    };
    for (const auto& c : renamed) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rawValue(c.attribute), c.text);
        EXPECT_EQ(fromRawValue<XMLAttribute>(c.text), c.attribute);
    }
}

TEST(XMLAttributeTest, ReadsOnlyExactWholeTextNames)
{
    const std::pair<std::string_view, std::optional<XMLAttribute>> cases[] = {
        {"XPath", XMLAttribute::xpath},
        {"index", XMLAttribute::idx},
        {"name", XMLAttribute::name},
        {"xpath", std::nullopt},
        {"index ", std::nullopt},
        {"Name", std::nullopt},
        {"idx", std::nullopt}, // a case name is not a text name
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromRawValue<XMLAttribute>(text), expected);
    }
}

TEST(XMLAttributeTest, GroupsGoByAttributeAndTheViewsExactTypeName)
{
    const auto plain = std::make_shared<UIView>();
    const auto label = std::make_shared<UILabel>();
    const auto textView = std::make_shared<RCTTextView>();
    const auto styledTextView = std::make_shared<StyledTextView>();
    const auto imageView = std::make_shared<UIImageView>();
    const auto stackedView = std::make_shared<TVStackedImageView>();
    struct Case {
        XMLAttribute attribute;
        const UIView& view;
        int group;
    };
    const Case cases[] = {
        {XMLAttribute::alpha, *plain, 0},
        {XMLAttribute::identifier, *plain, 0},
        {XMLAttribute::xpath, *plain, 0},
        {XMLAttribute::fontName, *label, 1},
        {XMLAttribute::fontFamily, *plain, 1},
        {XMLAttribute::fontSize, *label, 1},
        {XMLAttribute::left, *plain, 2},
        {XMLAttribute::topAbsolute, *plain, 2},
        {XMLAttribute::height, *plain, 2},
        {XMLAttribute::text, *textView, 3},
        {XMLAttribute::text, *styledTextView, 0},
        {XMLAttribute::text, *label, 0},
        {XMLAttribute::imageHash, *stackedView, 4},
        {XMLAttribute::imageHash, *imageView, 0},
        {XMLAttribute::imageHash, *textView, 0},
        {XMLAttribute::videoState, *plain, 5},
        {XMLAttribute::videoPosition, *plain, 5},
        {XMLAttribute::videoDuration, *plain, 5},
        {XMLAttribute::videoURL, *plain, 5},
        {XMLAttribute::hasMetaData, *plain, 5},
        {XMLAttribute::hasNavMarkers, *plain, 5},
        {XMLAttribute::proposalURL, *plain, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.attribute)) + " on " + c.view.className());
        EXPECT_EQ(static_cast<int>(group(c.attribute, c.view)), c.group);
    }
}

TEST(XMLAttributeTest, ListsHoldTheirAttributesInOrder)
{
    ASSERT_EQ(viewAttributes.size(), 41u);
    EXPECT_EQ(rawValue(viewAttributes[0]), "accessibilityIdentifier");
    EXPECT_EQ(rawValue(viewAttributes[1]), "alpha");
    EXPECT_EQ(rawValue(viewAttributes.back()), "proposedUrl");
    for (const auto left : {XMLAttribute::isSuggested, XMLAttribute::xpath, XMLAttribute::sceneTitle,
             XMLAttribute::isPresentingView})
        EXPECT_EQ(std::count(viewAttributes.begin(), viewAttributes.end(), left), 0) << rawValue(left);

    EXPECT_EQ(names(basicAttributes),
        (std::vector<std::string_view> {"_id", "name", "flag", "text", "name", "videoUrl"}));
    const auto basic = names(basicAttributes);
    EXPECT_EQ(std::set<std::string_view>(basic.begin(), basic.end()).size(), 5u);
    EXPECT_EQ(names(geometryAttributes),
        (std::vector<std::string_view> {
            "_id", "left", "leftAbsolute", "top", "topAbsolute", "width", "height"}));
}

TEST(ElementTypeTest, TextsAreTheDecimalRawValues)
{
    EXPECT_EQ(elementType(32), ElementType::element);
    EXPECT_EQ(elementType(96), ElementType::video);
    for (const std::int64_t other : {0, 33, -32, 95})
        EXPECT_EQ(elementType(other), std::nullopt) << other;
    EXPECT_EQ(rawValue(ElementType::element), "32");
    EXPECT_EQ(rawValue(ElementType::video), "96");
}
