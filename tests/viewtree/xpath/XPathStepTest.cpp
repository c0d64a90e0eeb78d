/*
 * Checks the XPath text and the component list built for views in small trees under a window.
 * Tests build a tree, ask for a view's selector and compare it with literal text. Several then
 * call the fixture's expectEveryPathFindsItsView(), which turns the window's tree into an XML
 * document and evaluates each view's path there, so a path has to work as XPath as well as read as
 * expected. That document is a snapshot, so the tree must be complete before the call.
 */
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/build/UIView+Lookup.h"
#include "viewtree/xpath/NullXPathSelector.h"
#include "viewtree/xpath/UIView+CellXPath.h"
#include "viewtree/xpath/UIView+XPath.h"
#include "viewtree/xpath/XPathSelector.h"

#include "support/ViewBuilding.h"
#include "support/ViewTreeReading.h"
#include "support/WindowTest.h"
#include "support/agent/SelectorFromTop.h"

#include "XPathTestDocument.h"

#include <UIKit/UIButton.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UITextField.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// The container UIKit puts between a window and presented or transitioning views.
class UITransitionView final : public UIView {
public:
    // The test document names the view's element by this text, and the expected step
    // "/UITransitionView" has to match it.
    std::string className() const override { return "UITransitionView"; }
};

// Differs from UIView by type alone; it does not override className() as the class above does.
class PlainViewSubclass final : public UIView { };

std::shared_ptr<UILabel> labelWithIdentifier(std::string identifier)
{
    auto label = std::make_shared<UILabel>();
    label->setAccessibilityIdentifier(std::move(identifier));
    return label;
}

} // namespace

class XPathStepTest : public WindowTest {
protected:
    // Every view's path, evaluated over the window's tree, finds the view among its hits.
    void expectEveryPathFindsItsView()
    {
        std::vector<std::shared_ptr<UIView>> views;
        forEachView(window_, [&](const std::shared_ptr<UIView>& view) { views.push_back(view); });
        // Built once for all views, so every path is evaluated over the same snapshot of the tree.
        const auto document = XPathTestDocument::fromViews(*window_);
        for (const auto& view : views) {
            const std::string path = selectorFromTop(*view)->path();
            SCOPED_TRACE(path);
            const auto hits = document.identifiersSelectedBy(path);
            // ASSERT_TRUE returns from this helper only: the first path without a result ends the
            // loop, while the calling test goes on.
            ASSERT_TRUE(hits) << "invalid XPath";
            EXPECT_NE(std::find(hits->begin(), hits->end(), velmoraIdentifier(*view)), hits->end());
        }
    }
};

TEST_F(XPathStepTest, WorkedExampleRowByRow)
{
    const auto transition = addTo<UITransitionView>(window_);
    // This sibling is there for the count. Without it the next view would be the only UIView here,
    // and its step would read "/UIView" instead of "/UIView[2]".
    addTo<UIView>(transition);
    const auto plain = addTo<UIView>(transition);
    const auto button = addTo<UIButton>(plain);
    button->setTag(5);
    const auto title = labelWithIdentifier("title");
    button->addSubview(title);
    const auto table
        = std::make_shared<UITableView>(CGRectMake(0, 0, 600, 400), UITableViewCellParent::tableView);
    plain->addSubview(table);
    const auto cell = std::make_shared<UITableViewCell>("cell");
    // Row 2 of section 0 becomes "{2;0}" in the cell's step: the row comes first, then the
    // section.
    table->addCell(cell, NSIndexPath::indexPathForRow(2, 0));
    const auto content = cell->contentView();
    const auto name = labelWithIdentifier("name");
    content->addSubview(name);

    const std::string window = "/UIWindow";
    const std::string transitionStep = "/UITransitionView";
    const std::string cellStep = R"(/UITableViewCell[@index = "{2;0}" and @reuseId = "cell"])";
    struct Row {
        const char* view;
        std::shared_ptr<UIView> subject;
        std::string path;
        std::vector<std::string> components;
    };
    const Row rows[] = {
        {"window", window_, "/UIWindow", {window}},
        {"transition view", transition, "/UIWindow/UITransitionView", {window, transitionStep}},
        {"second plain view", plain, "/UIWindow/UITransitionView/UIView[2]",
            {window, transitionStep, "/UIView[2]"}},
        {"button", button, "//*//UIView[2]/UIButton[@tagInt = 5]",
            {window, transitionStep, "/UIView[2]", "/UIButton[@tagInt = 5]"}},
        {"label title", title, R"(//*/UILabel[@accessibilityIdentifier = "title"])",
            {"//*", R"(/UILabel[@accessibilityIdentifier = "title"])"}},
        {"table view", table, "/UIWindow/UITransitionView/UIView[2]/UITableView",
            {window, transitionStep, "/UIView[2]", "/UITableView"}},
        {"cell", cell, "//*/UIView[2]/UITableView" + cellStep,
            {window, transitionStep, "/UIView[2]", "/UITableView", cellStep}},
        {"content view", content, "//*/UIView[2]/UITableView" + cellStep + "/UITableViewCellContentView",
            {window, transitionStep, "/UIView[2]", "/UITableView", cellStep, "/UITableViewCellContentView"}},
        {"label name", name, "//*/" + cellStep + R"(//UILabel[@accessibilityIdentifier = "name"])",
            {"//*", R"(/UILabel[@accessibilityIdentifier = "name"])"}},
    };
    // The downward search starts from the empty selector, under which the window opens the path
    // with "/UIWindow".
    const std::shared_ptr<const XPathSelector> empty = std::make_shared<NullXPathSelector>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.view);
        const auto selector = selectorFromTop(*row.subject);
        EXPECT_EQ(selector->path(), row.path);
        EXPECT_EQ(selector->components(), row.components);
        // A search by identifier from the window builds the same selector on its way down.
        const auto found = findView(window_, velmoraIdentifier(*row.subject), empty);
        // This has to stop the test, since the next line dereferences the selector.
        ASSERT_TRUE(found.selector);
        EXPECT_EQ(found.selector->path(), row.path);
    }
    expectEveryPathFindsItsView();
}

TEST_F(XPathStepTest, WindowStartsThePathOnlyUnderTheEmptySelector)
{
    const auto root = generateCleverXPathWithParent(*window_, NullXPathSelector());
    EXPECT_EQ(root->path(), "/UIWindow");
    EXPECT_EQ(root->components(), std::vector<std::string> {"/UIWindow"});

    // Under a parent that already has a step the window is an ordinary step: "/UIWindow" is
    // appended to "/UIView" in the path and becomes the second component.
    const auto nested = generateCleverXPathWithParent(*window_, XPathSelector("/UIView", {"/UIView"}));
    EXPECT_EQ(nested->path(), "/UIView/UIWindow");
    EXPECT_EQ(nested->components(), (std::vector<std::string> {"/UIView", "/UIWindow"}));
}

// A step gets an index when its view has counted siblings of the same class, starting at 1 as
// XPath positions do. The window has three plain UIViews, so first, second and holder get 1, 2 and
// 3; the label between them does not shift the count.
TEST_F(XPathStepTest, SiblingIndexCountsOnlyViewsOfExactlyTheSameClass)
{
    const auto first = addTo<UIView>(window_);
    const auto alone = addTo<UILabel>(window_);
    const auto second = addTo<UIView>(window_);
    const auto holder = addTo<UIView>(window_);
    const auto plain = addTo<UIView>(holder);
    // Although it derives from UIView, it is not counted with plain, which stays the only UIView
    // in holder and gets no index.
    addTo<PlainViewSubclass>(holder);
    const auto stack = addTo<UIStackView>(window_);
    const auto arranged = std::make_shared<UIView>();
    stack->addArrangedSubview(std::make_shared<UIView>());
    stack->addArrangedSubview(arranged);
    // A plain subview of the stack, not an arranged one. The arranged views are counted among
    // themselves, which gives "[2]" for the second, while this one gets no index although it is a
    // third UIView in the same stack.
    const auto unarranged = addTo<UIView>(stack);

    struct Case {
        const char* name;
        std::shared_ptr<UIView> view;
        std::string path;
    };
    const Case cases[] = {
        {"first of three views", first, "/UIWindow/UIView[1]"},
        {"only label", alone, "/UIWindow/UILabel"},
        {"second of three views", second, "/UIWindow/UIView[2]"},
        {"beside a subclass", plain, "/UIWindow/UIView[3]/UIView"},
        {"second arranged", arranged, "/UIWindow/UIStackView/UIView[2]"},
        {"not arranged", unarranged, "/UIWindow/UIStackView/UIView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selectorFromTop(*c.view)->path(), c.path);
    }
}

TEST_F(XPathStepTest, PredicatesComeFromTagKeyboardAndCellTests)
{
    const auto untagged = addTo<UIView>(window_);
    const auto tagged = addTo<UIButton>(window_);
    tagged->setTag(7);
    const auto field = addTo<UITextField>(window_);
    // UIKit's raw value for the e-mail keyboard is 7, the number in "@keyboard = 7". The tag is
    // set afterwards, yet "@tagInt" is expected first: the order of the tests does not follow the
    // setters.
    field->setKeyboardType(UIKeyboardTypeEmailAddress);
    field->setTag(2);
    const auto namedField = addTo<UITextField>(window_);
    namedField->setAccessibilityIdentifier("query");
    const auto looseCell = std::make_shared<UITableViewCell>("row");
    looseCell->setTag(3);
    window_->addSubview(looseCell);
    const auto bareCell = addTo<UICollectionViewCell>(window_);

    // The tag was not set and keeps UIKit's default of 0, which yields no "@tagInt" test.
    EXPECT_TRUE(attributes(*untagged).empty());
    EXPECT_EQ(attributes(*field), (std::vector<std::string> {"@tagInt = 2", "@keyboard = 7"}));
    // A cell outside any table has no index path.
    EXPECT_EQ(attributes(*looseCell), (std::vector<std::string> {"@tagInt = 3", R"(@reuseId = "row")"}));
    EXPECT_TRUE(attributes(*bareCell).empty());

    EXPECT_EQ(selectorFromTop(*tagged)->path(), "/UIWindow/UIButton[@tagInt = 7]");
    // The window holds two text fields, yet this step has no position: the attribute tests stand
    // in its place.
    EXPECT_EQ(selectorFromTop(*field)->path(), "/UIWindow/UITextField[@tagInt = 2 and @keyboard = 7]");
    EXPECT_EQ(selectorFromTop(*namedField)->path(), R"(//*/UITextField[@accessibilityIdentifier = "query"])");
    EXPECT_EQ(selectorFromTop(*bareCell)->path(), "/UIWindow/UICollectionViewCell");
    expectEveryPathFindsItsView();
}

TEST_F(XPathStepTest, CellsAreFoundByTheirTestsAndTheirViewsBelowThem)
{
    const auto grid = addTo<UICollectionView>(window_);
    const auto cell = std::make_shared<UICollectionViewCell>("poster");
    cell->setAccessibilityIdentifier("first");
    grid->addCell(cell, NSIndexPath::indexPathForItem(4, 1));
    const auto title = labelWithIdentifier("title");
    cell->contentView()->addSubview(title);
    const auto outside = labelWithIdentifier("outside");
    window_->addSubview(outside);

    // The cell's identifier is one of its tests, not an anchor.
    EXPECT_EQ(selectorFromTop(*cell)->path(),
        R"(/UIWindow/UICollectionView/UICollectionViewCell[@accessibilityIdentifier = "first" and @index = "{4;1}" and @reuseId = "poster"])");
    // A label inside a cell keeps the cell's whole step in front of its own, so the same
    // identifier in cells with different tests gives different paths. The content view between
    // them is left out, hence the "//" before UILabel.
    EXPECT_EQ(selectorFromTop(*title)->path(),
        R"(//*//UICollectionViewCell[@accessibilityIdentifier = "first" and @index = "{4;1}" and @reuseId = "poster"]//UILabel[@accessibilityIdentifier = "title"])");
    EXPECT_EQ(selectorFromTop(*outside)->path(), R"(//*/UILabel[@accessibilityIdentifier = "outside"])");
    expectEveryPathFindsItsView();
}

TEST_F(XPathStepTest, PathsWithQuotesAmpersandsAndAnglesFindTheirViews)
{
    const auto holder = addTo<UIView>(window_);
    // A raw double quote would end the double-quoted literal that a step is written with, and
    // "&amp;" is an identifier that already looks encoded.
    for (const char* identifier : {R"(say "hi")", "it's", "Tom & Jerry", "a<b>c", "a///b", "&amp;", ""})
        holder->addSubview(labelWithIdentifier(identifier));
    const auto grid = addTo<UICollectionView>(window_);
    std::int64_t item = 0;
    // The entry with both kinds of quote fits neither delimiter as raw text: an XPath 1.0 literal
    // cannot contain its own delimiter and has no escape for it.
    for (const char* reuse : {R"(poster "big")", "it's", "a&b<c", "'q'", R"('"')", "x///y"}) {
        const auto cell = std::make_shared<UICollectionViewCell>(reuse);
        // The counter gives the six cells the items 0 to 5 of section 0, so no two share an index
        // path.
        grid->addCell(cell, NSIndexPath::indexPathForItem(item++, 0));
        // The label's path carries the cell's reuse identifier as well as its own identifier, so
        // one expression has to cope with the special characters twice.
        cell->contentView()->addSubview(labelWithIdentifier(std::string(reuse) + " title"));
    }
    const auto table = addTo<UITableView>(window_);
    const auto row = std::make_shared<UITableViewCell>(R"(row "1" & 'a')");
    table->addCell(row, NSIndexPath::indexPathForRow(0, 0));
    row->contentView()->addSubview(labelWithIdentifier("<row>"));

    // A plain identifier stays as it is; one that the encoding changes is written encoded.
    EXPECT_EQ(selectorFromTop(*holder->subviews()[2])->path(),
        R"(//*/UILabel[@accessibilityIdentifier = "Tom &amp; Jerry"])");
    expectEveryPathFindsItsView();
}
