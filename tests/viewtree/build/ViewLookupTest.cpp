#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/build/UIView+Lookup.h"
#include "viewtree/xpath/NullXPathSelector.h"
#include "viewtree/xpath/UIView+CellXPath.h"
#include "viewtree/xpath/UIView+XPath.h"
#include "viewtree/xpath/XPathSelector.h"

#include "support/ViewBuilding.h"
#include "support/WindowTest.h"
#include "support/agent/SelectorFromTop.h"

#include <UIKit/UIButton.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace velmora;

namespace {

// Counts the XPath steps made for it, which a search with a parent selector makes for each view
// it visits.
class VisitedView final : public UIView {
public:
    std::string className() const override
    {
        ++visits;
        return "VisitedView";
    }
    mutable int visits = 0;
};

} // namespace

class ViewLookupTest : public WindowTest {
protected:
    const std::shared_ptr<const XPathSelector> empty_ = std::make_shared<NullXPathSelector>();
};

TEST_F(ViewLookupTest, AMatchIsReturnedWithoutVisitingItsSubviews)
{
    const auto start = addTo<VisitedView>(window_);
    const auto child = addTo<VisitedView>(start);

    const auto found = findView(start, velmoraIdentifier(*start), empty_);
    EXPECT_EQ(found.view, start);
    ASSERT_TRUE(found.selector);
    EXPECT_EQ(found.selector->path(), "/VisitedView");
    EXPECT_EQ(child->visits, 0);
}

TEST_F(ViewLookupTest, TheFirstMatchInPreOrderWinsWithItsOwnSelector)
{
    const auto branch = addTo<UIView>(window_);
    const auto deep = addTo<UILabel>(addTo<UIView>(branch));
    const auto shallow = addTo<UIButton>(window_);
    setVelmoraIdentifier(*deep, "twice");
    setVelmoraIdentifier(*shallow, "twice");

    const auto found = findView(window_, "twice", empty_);
    EXPECT_EQ(found.view, deep);
    ASSERT_TRUE(found.selector);
    EXPECT_EQ(found.selector->path(), selectorFromTop(*deep)->path());
    EXPECT_EQ(found.selector->path(), "/UIWindow/UIView/UIView/UILabel");

    const auto withoutSelector = findView(window_, "twice");
    EXPECT_EQ(withoutSelector.view, deep);
    EXPECT_FALSE(withoutSelector.selector);
}

TEST_F(ViewLookupTest, AMatchAfterADeepBranchHasOnlyItsOwnPathInItsSelector)
{
    const auto deepBranch = addTo<UIView>(window_);
    addTo<UILabel>(addTo<UIView>(addTo<UIView>(deepBranch)));
    const auto second = addTo<UIView>(window_);
    addTo<UILabel>(second);
    const auto hit = addTo<UILabel>(second);

    const auto found = findView(window_, velmoraIdentifier(*hit), empty_);
    EXPECT_EQ(found.view, hit);
    ASSERT_TRUE(found.selector);
    EXPECT_EQ(found.selector->path(), selectorFromTop(*hit)->path());
}

TEST_F(ViewLookupTest, AnUnknownIdentifierVisitsEveryViewAndFindsNone)
{
    const auto start = addTo<VisitedView>(window_);
    const auto children = std::vector {addTo<VisitedView>(start), addTo<VisitedView>(start)};
    const auto grandchild = addTo<VisitedView>(children[1]);

    const auto found = findView(start, "no such view", empty_);
    EXPECT_FALSE(found.view);
    ASSERT_TRUE(found.selector);
    EXPECT_EQ(found.selector->path(), "/VisitedView");
    for (const auto& view : {start, children[0], children[1], grandchild})
        EXPECT_GT(view->visits, 0);

    EXPECT_FALSE(findView(start, "no such view").selector);
    EXPECT_FALSE(findView(nullptr, "no such view").view);
}

TEST_F(ViewLookupTest, AStackViewIsSearchedThroughItsArrangedSubviewsOnly)
{
    const auto stack = addTo<UIStackView>(window_);
    const auto arranged = std::make_shared<UILabel>();
    stack->addArrangedSubview(arranged);
    const auto loose = addTo<UILabel>(stack);

    EXPECT_EQ(findView(window_, velmoraIdentifier(*arranged)).view, arranged);
    EXPECT_FALSE(findView(window_, velmoraIdentifier(*loose)).view);
    EXPECT_EQ(findView(loose, velmoraIdentifier(*loose)).view, loose);
}

TEST_F(ViewLookupTest, AncestorIdsNameEveryViewAboveButNotTheViewItself)
{
    const auto middle = addTo<UIView>(window_);
    const auto leaf = addTo<UILabel>(middle);

    EXPECT_TRUE(ancestorIds(*window_).empty());
    EXPECT_EQ(ancestorIds(*middle), std::set<std::string> {velmoraIdentifier(*window_)});
    EXPECT_EQ(ancestorIds(*leaf),
        (std::set<std::string> {velmoraIdentifier(*window_), velmoraIdentifier(*middle)}));
}

TEST_F(ViewLookupTest, CellTestsComeInOrderEachWhenTheCellHasIt)
{
    const auto table = addTo<UITableView>(window_);
    const auto cell = std::make_shared<UITableViewCell>("row");
    cell->setAccessibilityIdentifier("first");
    table->addCell(cell, NSIndexPath::indexPathForRow(10, 2));

    EXPECT_EQ(cellAttributeTests(*cell, NSIndexPath::indexPathForRow(10, 2)),
        (std::vector<std::string> {
            R"(@accessibilityIdentifier = "first")", R"(@index = "{10;2}")", R"(@reuseId = "row")"}));
    EXPECT_EQ(attributes(*cell), cellAttributeTests(*cell, NSIndexPath::indexPathForRow(10, 2)));

    const auto bare = std::make_shared<UITableViewCell>();
    EXPECT_TRUE(cellAttributeTests(*bare, std::nullopt).empty());
    EXPECT_EQ(cellAttributeTests(*bare, NSIndexPath::indexPathForRow(0, 0)),
        std::vector<std::string> {R"(@index = "{0;0}")"});
}

TEST_F(ViewLookupTest, CellXPathAnchorsTheStepTwoComponentsUp)
{
    const auto button = std::make_shared<UIButton>();
    struct Case {
        XPathSelector parent;
        std::string path;
    };
    const Case cases[] = {
        {XPathSelector("/UIWindow", {"/UIWindow"}), "/UIWindow/UIButton[@tagInt = 5]"},
        {XPathSelector("/UIWindow/UIView", {"/UIWindow", "/UIView"}),
            "/UIWindow/UIView/UIButton[@tagInt = 5]"},
        {XPathSelector(
             "/UIWindow/UITransitionView/UIView[2]", {"/UIWindow", "/UITransitionView", "/UIView[2]"}),
            "//*//UIView[2]/UIButton[@tagInt = 5]"},
        {NullXPathSelector(), "/UIButton[@tagInt = 5]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent.path());
        const auto selector = cellXPath(*button, "[@tagInt = 5]", c.parent);
        EXPECT_EQ(selector->path(), c.path);
        auto components = c.parent.components();
        components.push_back("/UIButton[@tagInt = 5]");
        EXPECT_EQ(selector->components(), components);
    }
}

TEST_F(ViewLookupTest, AWorkerThreadGetsWhatMainGets)
{
    const auto stack = addTo<UIStackView>(window_);
    const auto arranged = std::make_shared<UILabel>();
    arranged->setTag(4);
    stack->addArrangedSubview(std::make_shared<UILabel>());
    stack->addArrangedSubview(arranged);
    const std::string identifier = velmoraIdentifier(*arranged);
    const auto onMain = findView(window_, identifier, empty_);

    FoundView onWorker;
    std::set<std::string> ancestors;
    std::atomic<bool> done = false;
    std::jthread worker([&, window = std::shared_ptr<UIView>(window_)] {
        onWorker = findView(window, identifier, empty_);
        if (onWorker.view)
            ancestors = ancestorIds(*onWorker.view);
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(onWorker.view, arranged);
    ASSERT_TRUE(onWorker.selector && onMain.selector);
    EXPECT_EQ(onWorker.selector->path(), onMain.selector->path());
    EXPECT_EQ(ancestors, ancestorIds(*arranged));
}
