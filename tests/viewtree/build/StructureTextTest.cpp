#include "core/presenter/OverlayView.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/build/StructureTextWriter.h"
#include "viewtree/build/ViewConverter+BuildXML.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLElement+Dictionary.h"
#include "viewtree/build/XMLElement.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/ViewTreeDepth.h"

#include "support/ViewBuilding.h"
#include "support/WindowTest.h"

#include "WalkOutputs.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <Foundation/NSJSONSerialization.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace velmora;

// The get-structure reply and dump hold the structure's text that the walk writes beside the
// XML text; it must be the JSON writer's text of [the structure dictionary] of the element tree
// the same walk builds.
class StructureTextTest : public WindowTest {
protected:
    void expectTheDictionarysText() const
    {
        const auto walk = walkOutputs(*window_, XMLBuildOption::basic());
        ASSERT_TRUE(walk.tree && walk.tree->xml() && walk.structure);
        EXPECT_EQ(*walk.structure,
            NSJSONSerialization::dataWithJSONObject(
                JSONObject::array({dictionaryRepresentation(*walk.tree->xml())})));

        const auto structure = buildStructure(converter_, *window_);
        ASSERT_TRUE(structure);
        EXPECT_FALSE(structure->node);
        EXPECT_EQ(structure->listText, *walk.structure);
    }

    ViewConverter converter_;
};

TEST_F(StructureTextTest, TheTextWrittenFromTheViewsIsTheDictionarysText)
{
    // A window alone.
    expectTheDictionarysText();

    const auto screen = addTo<UIView>(window_);
    addTo<OverlayView>(screen);
    const auto onlyOverlay = addTo<UIView>(screen);
    addTo<OverlayView>(onlyOverlay);
    const auto stack = addTo<UIStackView>(screen);
    for (const char* text : {"<a & \"b\" 'c'>\tnew\nline\r\x01\x1f\x7f",
             "caf\xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBF", "back\\slash", "", "ill-formed \xC0\xAF bytes"}) {
        const auto arranged = std::make_shared<UILabel>(CGRectMake(5, 6, 70, 8));
        arranged->setText(text);
        stack->addArrangedSubview(arranged);
    }
    addTo<UILabel>(stack)->setText("not arranged");
    const auto video = addTo<UIView>(screen);
    video->layer()->addSublayer(std::make_shared<AVPlayerLayer>());
    setVelmoraIdentifier(*addTo<UIView>(video), "id with \"quotes\", \\ and \n");
    setVelmoraIdentifier(*addTo<UILabel>(video), "\xC3\xA9");
    expectTheDictionarysText();
}

TEST_F(StructureTextTest, TheDeepestTreeSentIsWrittenWholeAndDeeperOnesAreNot)
{
    std::shared_ptr<UIView> parent = window_;
    for (std::size_t level = 2; level < structureDepthLimit; ++level)
        parent = addTo<UIView>(parent);
    const auto deepest = addTo<UIView>(parent);
    addTo<UILabel>(parent)->setText("beside the deepest");
    expectTheDictionarysText();

    addTo<UIView>(deepest);
    EXPECT_FALSE(buildStructure(converter_, *window_));
}

TEST(StructureTextWriterTest, EachAttributeIsTypedAsTheDictionaryTypesIt)
{
    // Every name of the vocabulary with an awkward value for its type.
    ElementAttributes attributes;
    XMLAttributeMap map;
    const std::vector<const char*> texts {
        " -3e2px", "1e39", "12.7", "+007", "0.1", "Tom &amp; \"Jerry\"\n", "", "-1e39", "YES", "none"};
    std::size_t index = 0;
    for (const auto& [attribute, name] : RawValues<XMLAttribute>::table) {
        const std::string text = texts[index % texts.size()];
        // One without a value is left out.
        if (index++ == 1)
            continue;
        attributes.set(attribute, text);
        map[std::string(name)] = text;
    }

    StructureTextWriter writer;
    writer.openNode(attributes);
    writer.closeNode("UILabel");
    const auto text = writer.take();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
        NSJSONSerialization::dataWithJSONObject(
            JSONObject::array({dictionaryRepresentation(XMLElement("UILabel", map))})));
}

TEST(StructureTextWriterTest, ATextThatIsNoUTF8LeavesNoText)
{
    const auto attributesOf = [](const char* identifier, const char* text) {
        ElementAttributes attributes;
        attributes.set(XMLAttribute::identifier, identifier);
        attributes.set(XMLAttribute::text, text);
        return attributes;
    };
    for (const auto& attributes : {attributesOf("\xC0\xAF", "fine"), attributesOf("fine", "\xFF")}) {
        StructureTextWriter writer;
        writer.openNode(attributes);
        writer.closeNode("UILabel");
        EXPECT_FALSE(writer.take());
    }
    StructureTextWriter writer;
    writer.openNode(attributesOf("fine", "fine"));
    writer.closeNode("\xE2\x82");
    EXPECT_FALSE(writer.take());
}
