#include "core/presenter/OverlayView.h"
#include "viewtree/attributes/UIView+AttributeValue.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/attributes/XMLAttributeLists.h"
#include "viewtree/build/UIView+XML.h"
#include "viewtree/build/ViewConverter+BuildXML.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLBuilderParameter.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"

#include "support/ViewBuilding.h"
#include "support/WindowTest.h"
#include "support/agent/LogCapture.h"

#include <UIKit/UIApplication.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>
#include <UIKit/UIWindowScene.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>

using namespace velmora;

namespace {

std::set<std::string> attributeNames(const XMLElement& element)
{
    std::set<std::string> names;
    for (const auto& [name, value] : element.attributes())
        names.insert(name);
    return names;
}

std::string attributeText(UIView& view, XMLAttribute attribute)
{
    return " " + std::string(rawValue(attribute)) + "=\"" + attributeValue(view, attribute).value() + "\"";
}

} // namespace

class XMLBuilderTest : public WindowTest {
protected:
    std::shared_ptr<XMLAdapter> build(UIView& view, const XMLBuildOption& option)
    {
        return buildXML(converter_, view, option, nullptr);
    }

    ViewConverter converter_;
};

TEST_F(XMLBuilderTest, AWindowWithOneChildIsWrittenInTheFixedForm)
{
    const auto child = addTo<UIView>(window_);
    const auto tree = build(*window_, XMLBuildOption::basic());
    ASSERT_TRUE(tree);
    // The attributes stand in name order.
    const auto attributes = [](UIView& view) {
        return attributeText(view, XMLAttribute::identifier) + attributeText(view, XMLAttribute::flag)
            + attributeText(view, XMLAttribute::name);
    };
    EXPECT_EQ(tree->xml()->xmlString(),
        "<UIWindow" + attributes(*window_) + ">\n" + "\t<UIView" + attributes(*child) + "/>\n"
            + "</UIWindow>\n");
}

TEST_F(XMLBuilderTest, TheTreeFollowsArrangedSubviewsAndLeavesTheOverlayOut)
{
    const auto stack = addTo<UIStackView>(window_);
    stack->addArrangedSubview(std::make_shared<UILabel>());
    stack->addSubview(std::make_shared<UIView>());
    const auto overlay = addTo<OverlayView>(window_);
    addTo<UIView>(overlay);
    addTo<UIView>(window_);

    const auto tree = build(*window_, XMLBuildOption::geometry());
    ASSERT_TRUE(tree);
    const auto& children = tree->xml()->children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->name(), "UIStackView");
    ASSERT_EQ(children[0]->children().size(), 1u);
    EXPECT_EQ(children[0]->children()[0]->name(), "UILabel");
    EXPECT_EQ(children[1]->name(), "UIView");
    EXPECT_EQ(tree->children().size(), 2u);
    EXPECT_EQ(attributeNames(*children[1]),
        (std::set<std::string> {"_id", "left", "leftAbsolute", "top", "topAbsolute", "width", "height"}));

    const LogCapture capture;
    EXPECT_FALSE(build(*overlay, XMLBuildOption::full()));
    EXPECT_TRUE(capture.contains("Generating view tree XML"));
    EXPECT_TRUE(capture.contains("View tree XML was generated"));
}

TEST_F(XMLBuilderTest, AnElementBuildDescribesTheViewAlone)
{
    const auto view = addTo<UIView>(window_);
    addTo<UIView>(view);
    const auto tree = build(*view, XMLBuildOption::element());
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->xml()->children().empty());
    EXPECT_EQ(tree->xml()->attributes().count("XPath"), 0u);
    EXPECT_EQ(tree->xml()->attributes().at("_id"), velmoraIdentifier(*view));
}

TEST_F(XMLBuilderTest, ASelectorsBuildReadsWhatTheQueryNames)
{
    const auto label = addTo<UILabel>(window_);
    label->setText("Play");
    label->setTag(3);
    const std::set<std::string> allButImageHash = [] {
        std::set<std::string> names;
        for (const auto attribute : viewAttributes)
            if (attribute != XMLAttribute::imageHash)
                names.insert(std::string(rawValue(attribute)));
        return names;
    }();
    struct Case {
        const char* query;
        std::set<std::string> labelAttributes; // a subset for "*"
        bool found;
    };
    const std::vector<Case> cases {
        {"//*[@text = 'Play' and @name]", {"_id", "name", "text"}, true},
        {"//UILabel", {"_id"}, true},
        {"//*[@title = 'x' or @XPath]", {"_id"}, false},
        {"//*[@name|@text = 'Play']", {"_id", "name", "text"}, true},
        {"//*[@tagInt*2=6]", {"_id", "tagInt"}, true},
        {"//*[@*='Play']", {"_id", "text", "name", "alpha", "tagInt"}, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.query);
        const auto tree = build(*window_, XMLBuildOption::selectors(testCase.query));
        ASSERT_TRUE(tree);
        const auto names = attributeNames(*tree->xml()->children()[0]);
        if (std::string(testCase.query).find("@*") != std::string::npos) {
            EXPECT_TRUE(
                std::includes(allButImageHash.begin(), allButImageHash.end(), names.begin(), names.end()));
            EXPECT_TRUE(std::includes(names.begin(), names.end(), testCase.labelAttributes.begin(),
                testCase.labelAttributes.end()));
        } else {
            EXPECT_EQ(names, testCase.labelAttributes);
        }
        EXPECT_EQ(tree->evaluate(testCase.query).size(), testCase.found ? 1u : 0u);
    }
}

TEST_F(XMLBuilderTest, APresentingControllersViewIsLeftOutOnlyWhereTheBuildStarts)
{
    const auto scene = std::make_shared<UIWindowScene>(UISceneActivationState::foregroundActive);
    UIApplication::sharedApplication().connectScene(scene);
    window_->setWindowScene(scene);
    const auto root = std::make_shared<UIViewController>();
    window_->setRootViewController(root);
    window_->makeKeyAndVisible();
    root->presentViewController(std::make_shared<UIViewController>());
    EXPECT_FALSE(build(*root->view(), XMLBuildOption::full()));

    const auto tree = build(*window_, XMLBuildOption::full());
    ASSERT_TRUE(tree);
    const auto results = tree->evaluate("//*[@_id = '" + velmoraIdentifier(*root->view()) + "']");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(tree->evaluate("//*[@isPresentingView = 'true']").size(), 1u);
    EXPECT_TRUE(tree->evaluate("//*[@title]").empty());
    const auto basic = build(*window_, XMLBuildOption::basic());
    EXPECT_TRUE(basic->evaluate("//*[@isPresentingView]").empty());
    UIApplication::sharedApplication().disconnectScene(scene);
}

TEST_F(XMLBuilderTest, TextsKeepTheirExactFormThroughTheParser)
{
    struct Case {
        const char* name;
        std::string text;
        std::string parsed; // as the parser reports it
    };
    const std::vector<Case> cases {
        {"Entities", "Tom & \"Jerry\" <b>", "Tom &amp; &quot;Jerry&quot; &lt;b&gt;"},
        {"LineBreaks", "one\ntwo\r\nthree\tfour", "one\ntwo\r\nthree\tfour"},
        {"ForbiddenCharacters",
            std::string("a\0b\x01"
                        "c\x1F"
                        "d\xEF\xBF\xBE",
                10),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD"
            "c\xEF\xBF\xBD"
            "d\xEF\xBF\xBD"},
        {"Blanks", "  padded  ", "  padded  "},
        {"NonCharacterLookalikes", "x\xEF\xBC\x81y\xEF\xBF\xBDz&\xEF\xBF\xBF",
            "x\xEF\xBC\x81y\xEF\xBF\xBDz&amp;\xEF\xBF\xBD"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto label = addTo<UILabel>(window_);
        label->setText(testCase.text);
        const auto tree = build(*label, XMLBuildOption::basic());
        ASSERT_TRUE(tree);
        const auto hits = tree->evaluate("/*");
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].elementJSON->at("text"), testCase.parsed);
        label->removeFromSuperview();
    }
}

TEST_F(XMLBuilderTest, ALiteralWithALineBreakFindsItsLabel)
{
    const auto label = addTo<UILabel>(window_);
    label->setText("Now\nplaying");
    const auto tree = build(*window_, XMLBuildOption::selectors("//UILabel[@text = 'Now\nplaying']"));
    EXPECT_EQ(tree->evaluate("//UILabel[@text = 'Now\nplaying']").size(), 1u);
    EXPECT_TRUE(tree->evaluate("//UILabel[@text = 'Now playing']").empty());
}

TEST_F(XMLBuilderTest, ABuildOffTheMainThreadGivesTheSameTree)
{
    const auto stack = addTo<UIStackView>(window_);
    for (int index = 0; index < 3; ++index) {
        auto label = std::make_shared<UILabel>();
        label->setText("Row " + std::to_string(index));
        stack->addArrangedSubview(std::move(label));
    }
    runOnce(); // the layout pass, which would otherwise run while the worker builds
    const auto onMain = build(*window_, XMLBuildOption::full())->xml()->xmlString();
    std::string offMain;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        offMain = build(*window_, XMLBuildOption::full())->xml()->xmlString();
        done = true;
    });
    EXPECT_TRUE(runUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(offMain, onMain);
}
