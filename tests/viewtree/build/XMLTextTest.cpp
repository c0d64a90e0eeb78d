#include "core/presenter/OverlayView.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/build/UIView+Lookup.h"
#include "viewtree/build/ViewConverter+BuildXML.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLElement+Dictionary.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/walk/ViewTreeDepth.h"
#include "viewtree/xpath/NullXPathSelector.h"
#include "viewtree/xpath/XPathSelector.h"

#include "support/ViewBuilding.h"
#include "support/WindowTest.h"

#include "WalkOutputs.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <Foundation/NSJSONSerialization.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace velmora;

// One walk writes the tree's text, builds its element tree and writes its structure: every output
// must agree with the others, and the selections and the structure reply must hand on what that
// walk made.
class XMLTextTest : public WindowTest {
protected:
    ViewConverter converter_;
};

TEST_F(XMLTextTest, EveryOutputOfOneWalkAgreesAndTheSelectionsTextIsThatWalksText)
{
    const auto screen = addTo<UIView>(window_);
    addTo<OverlayView>(screen);
    const auto onlyOverlay = addTo<UIView>(screen);
    addTo<OverlayView>(onlyOverlay);
    const auto stack = addTo<UIStackView>(screen);
    const auto arranged = std::make_shared<UILabel>(CGRectMake(5, 6, 70, 8));
    arranged->setText("<a & \"b\" 'c'>\tnew\nline\r\x01\xEF\xBF\xBF");
    stack->addArrangedSubview(arranged);
    addTo<UILabel>(stack)->setText("not arranged");
    const auto video = addTo<UIView>(screen);
    video->layer()->addSublayer(std::make_shared<AVPlayerLayer>());
    setVelmoraIdentifier(*addTo<UIView>(video), "id with \"quotes\"");

    const std::vector<XMLBuildOption> options {XMLBuildOption::basic(), XMLBuildOption::geometry(),
        XMLBuildOption::selectors("//UILabel[@text and @tagInt >= 0]|//@name"),
        XMLBuildOption::selectors("//*[@*]"), XMLBuildOption::full(), XMLBuildOption::element()};
    for (const auto& option : options) {
        SCOPED_TRACE(static_cast<int>(option.optionCase()));
        const auto walk = walkOutputs(*window_, option);
        ASSERT_TRUE(walk.depth && walk.tree && walk.tree->xml() && walk.structure);
        const auto& tree = *walk.tree->xml();
        EXPECT_EQ(walk.text, tree.xmlString());
        EXPECT_EQ(*walk.depth, tree.depth());
        EXPECT_EQ(*walk.structure,
            NSJSONSerialization::dataWithJSONObject(JSONObject::array({dictionaryRepresentation(tree)})));

        const auto written = buildXMLForEvaluation(converter_, *window_, option);
        ASSERT_TRUE(written && written->text());
        EXPECT_EQ(written->text()->text, walk.text);
        EXPECT_EQ(written->text()->depth, *walk.depth);
        const auto built = buildXML(converter_, *window_, option, nullptr);
        ASSERT_TRUE(built && built->xml());
        EXPECT_EQ(built->xml()->xmlString(), walk.text);
    }
    EXPECT_FALSE(buildXMLForEvaluation(converter_, *addTo<OverlayView>(window_), XMLBuildOption::basic()));
    EXPECT_FALSE(walkOutputs(*addTo<OverlayView>(window_), XMLBuildOption::basic()).depth);
}

TEST_F(XMLTextTest, ATreeTooDeepToParseIsCutShortAndRefused)
{
    std::shared_ptr<UIView> parent = window_;
    for (std::size_t level = 1; level < 2 * viewTreeDepthLimit; ++level)
        parent = addTo<UIView>(parent);
    const auto written = buildXMLForEvaluation(converter_, *window_, XMLBuildOption::basic());
    ASSERT_TRUE(written && written->text());
    EXPECT_EQ(written->text()->depth, viewTreeDepthLimit + 1);
    const auto results = written->evaluate("//*");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].errorCode, XMLAdapterError::invalidXPath);
}

TEST_F(XMLTextTest, AWorkerGetsTheSameTextAndFindsTheSameView)
{
    const auto stack = addTo<UIStackView>(window_);
    for (int index = 0; index < 3; ++index) {
        auto label = std::make_shared<UILabel>();
        label->setText("Row " + std::to_string(index));
        stack->addArrangedSubview(std::move(label));
    }
    runOnce(); // the layout pass, which would otherwise run while the worker reads
    const auto target = stack->arrangedSubviews().back();
    const auto option = XMLBuildOption::selectors("//UILabel[@text = 'Row 2']");
    const auto onMain = buildXMLForEvaluation(converter_, *window_, option)->text()->text;
    const auto foundOnMain
        = findView(window_, velmoraIdentifier(*target), std::make_shared<NullXPathSelector>());

    std::string offMain;
    FoundView foundOffMain;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        offMain = buildXMLForEvaluation(converter_, *window_, option)->text()->text;
        foundOffMain = findView(window_, velmoraIdentifier(*target), std::make_shared<NullXPathSelector>());
        done = true;
    });
    EXPECT_TRUE(runUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(offMain, onMain);
    EXPECT_EQ(foundOffMain.view, target);
    ASSERT_TRUE(foundOnMain.selector && foundOffMain.selector);
    EXPECT_EQ(foundOffMain.selector->path(), foundOnMain.selector->path());
}
