/*
 * Checks how views are added, moved, reordered and removed, and that their layers and window
 * messages keep step. Views made by the fixture's recording() write to its shared journal whenever
 * didMoveToWindow() reaches them. Tests clear the journal after setting up, so that what it holds
 * afterwards comes from the step being tested. Two helpers list subviews and sublayers as plain
 * pointers for comparing their order.
 */
#include <QuartzCore/CALayer.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down every didMoveToWindow() it gets, with whether it then had a window.
class RecordingView : public UIView {
public:
    // Keeps a reference to the journal, which must outlive the view. The fixture owns it, so views
    // local to a test are gone first.
    RecordingView(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name))
        , journal_(journal)
    {
    }

    void didMoveToWindow() override
    {
        UIView::didMoveToWindow();
        // The window is read at the moment of the call, so the entry tells whether the view had
        // already arrived or left by then.
        journal_.push_back(name_ + (window() ? ":in" : ":out"));
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

} // namespace

// The pointers own nothing and serve to compare identity; they are good only while the views live.
static std::vector<UIView*> order(const UIView& view)
{
    std::vector<UIView*> views;
    for (const auto& subview : view.subviews())
        views.push_back(subview.get());
    return views;
}

static std::vector<CALayer*> layerOrder(const UIView& view)
{
    std::vector<CALayer*> layers;
    for (const auto& sublayer : view.layer()->sublayers())
        layers.push_back(sublayer.get());
    return layers;
}

class UIViewHierarchyTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingView> recording(std::string name)
    {
        return std::make_shared<RecordingView>(std::move(name), journal);
    }

    std::vector<std::string> journal;
};

TEST_F(UIViewHierarchyTest, AddingAppendsOnTopAndReAddingOnlyReorders)
{
    auto window = std::make_shared<UIWindow>();
    auto a = recording("a");
    auto b = recording("b");
    window->addSubview(a);
    window->addSubview(b);
    EXPECT_EQ(order(*window), (std::vector<UIView*> {a.get(), b.get()}));
    // The first adds each left an ":in" entry, which would hide whether the re-add sends one.
    journal.clear();

    window->addSubview(a);
    EXPECT_EQ(order(*window), (std::vector<UIView*> {b.get(), a.get()}));
    // The layers must be reordered together with the subviews, or the drawing order would differ
    // from the view order.
    EXPECT_EQ(layerOrder(*window), (std::vector<CALayer*> {b->layer().get(), a->layer().get()}));
    EXPECT_TRUE(journal.empty()) << "a re-add sends no window messages";
    EXPECT_EQ(a->superview(), window);
}

TEST_F(UIViewHierarchyTest, AViewWithAnotherParentLeavesItFirst)
{
    auto window = std::make_shared<UIWindow>();
    auto first = std::make_shared<UIView>();
    auto second = std::make_shared<UIView>();
    auto moving = recording("moving");
    window->addSubview(first);
    window->addSubview(second);
    first->addSubview(moving);
    journal.clear();

    second->addSubview(moving);
    EXPECT_TRUE(first->subviews().empty());
    EXPECT_TRUE(first->layer()->sublayers().empty());
    EXPECT_EQ(order(*second), std::vector<UIView*> {moving.get()});
    EXPECT_EQ(moving->superview(), second);
    EXPECT_TRUE(journal.empty()) << "moving within one window keeps the window";

    auto otherWindow = std::make_shared<UIWindow>();
    otherWindow->addSubview(moving);
    EXPECT_EQ(moving->window(), otherWindow);
    // Going straight from one window to another gives a single message, sent once the new window
    // is in place; there is no ":out" in between.
    EXPECT_EQ(journal, std::vector<std::string> {"moving:in"});
}

TEST_F(UIViewHierarchyTest, InsertAndBringToFrontKeepLayersInSubviewOrder)
{
    auto parent = std::make_shared<UIView>();
    auto a = std::make_shared<UIView>();
    auto b = std::make_shared<UIView>();
    auto c = std::make_shared<UIView>();
    // A layer that belongs to no view. It shows how subview positions map onto a sublayer list
    // with other entries in it.
    auto decoration = std::make_shared<CALayer>();
    parent->addSubview(a);
    parent->layer()->addSublayer(decoration);
    parent->insertSubview(b, 0);
    // The subviews go from a to b, a and then b, c, a. Their layers are placed among themselves in
    // that order, and the decoration, added above a, stays above all three.
    parent->insertSubview(c, 1);
    EXPECT_EQ(order(*parent), (std::vector<UIView*> {b.get(), c.get(), a.get()}));
    EXPECT_EQ(layerOrder(*parent),
        (std::vector<CALayer*> {b->layer().get(), c->layer().get(), a->layer().get(), decoration.get()}));

    parent->bringSubviewToFront(b);
    EXPECT_EQ(order(*parent), (std::vector<UIView*> {c.get(), a.get(), b.get()}));
    EXPECT_EQ(layerOrder(*parent).back(), b->layer().get()) << "on top of every other sublayer";
    parent->bringSubviewToFront(std::make_shared<UIView>()); // not a subview: nothing happens
    // An index past the end is accepted. Three subviews plus this one make four, which also shows
    // that the stranger in the line before was not added.
    parent->insertSubview(std::make_shared<UIView>(), 99);
    EXPECT_EQ(parent->subviews().size(), 4u);
}

TEST_F(UIViewHierarchyTest, RemovalWithoutSuperviewAndCyclesAreIgnored)
{
    auto parent = std::make_shared<UIView>();
    auto child = std::make_shared<UIView>();
    child->removeFromSuperview();
    parent->addSubview(child);
    // Adding a view to itself, adding an ancestor to its own descendant and adding null must all
    // leave the tree as it was. A cycle would give the walk up to the window no end.
    parent->addSubview(parent);
    child->addSubview(parent);
    parent->addSubview(nullptr);
    EXPECT_EQ(parent->superview(), nullptr);
    EXPECT_EQ(order(*parent), std::vector<UIView*> {child.get()});
    EXPECT_TRUE(child->subviews().empty());
}

TEST_F(UIViewHierarchyTest, WindowIsTheTopOfTheChainOnlyWhenThatIsAWindow)
{
    auto window = std::make_shared<UIWindow>();
    auto container = std::make_shared<UIView>();
    auto leaf = std::make_shared<UIView>();
    container->addSubview(leaf);
    // The chain ends at a plain view, so there is no window, although the leaf does have a
    // superview.
    EXPECT_EQ(leaf->window(), nullptr);
    window->addSubview(container);
    EXPECT_EQ(leaf->window(), window);
    // A window counts as its own window, since the walk up starts with the view itself.
    EXPECT_EQ(window->window(), window);
    EXPECT_TRUE(leaf->isDescendantOfView(*window));
    EXPECT_FALSE(window->isDescendantOfView(*leaf));
}

TEST_F(UIViewHierarchyTest, DidMoveToWindowReachesEveryViewOfAMovedSubtreeParentsFirst)
{
    auto window = std::make_shared<UIWindow>();
    auto root = recording("root");
    auto left = recording("left");
    auto leftChild = recording("leftChild");
    auto right = recording("right");
    root->addSubview(left);
    left->addSubview(leftChild);
    root->addSubview(right);
    EXPECT_TRUE(journal.empty()) << "no window before or after";

    window->addSubview(root);
    // Depth first: leftChild comes before right, because the whole left branch is told before its
    // sibling.
    EXPECT_EQ(journal, (std::vector<std::string> {"root:in", "left:in", "leftChild:in", "right:in"}));
    journal.clear();

    window->addSubview(root);
    EXPECT_TRUE(journal.empty());

    left->removeFromSuperview();
    EXPECT_EQ(journal, (std::vector<std::string> {"left:out", "leftChild:out"}));
    journal.clear();

    root->removeFromSuperview();
    // The left branch was removed earlier and is no longer reached, so just two views hear about
    // this removal.
    EXPECT_EQ(journal, (std::vector<std::string> {"root:out", "right:out"}));
}

TEST_F(UIViewHierarchyTest, TheBackingLayerFollowsTheView)
{
    auto view = std::make_shared<UIView>(CGRectMake(10, 20, 300, 40));
    view->setAlpha(0.5);
    view->setHidden(true);
    view->setBackgroundColor(UIColor::colorWithRed(1, 0, 0, 1));
    const auto& layer = view->layer();
    EXPECT_EQ(layer->frame(), CGRectMake(10, 20, 300, 40));
    EXPECT_EQ(layer->opacity(), 0.5);
    EXPECT_TRUE(layer->isHidden());
    EXPECT_EQ(layer->backgroundColor(), (CGColor {1, 0, 0, 1}));
    view->setBackgroundColor(nullptr);
    // A null colour leaves the layer with no background at all, not with a transparent or black
    // one.
    EXPECT_FALSE(layer->backgroundColor().has_value());

    // A layer of its own keeps its frame when the view moves or grows.
    auto outline = std::make_shared<CALayer>();
    // The bounds start at (0, 0), which suits a sublayer placed in the backing layer's space; the
    // view's frame would have shifted it by (10, 20).
    outline->setFrame(view->bounds());
    layer->addSublayer(outline);
    view->setFrame(CGRectMake(50, 50, 600, 80));
    EXPECT_EQ(layer->frame(), CGRectMake(50, 50, 600, 80));
    // Still 300 by 40 although the view is now 600 by 80: whoever adds such a layer has to resize
    // it.
    EXPECT_EQ(outline->frame(), CGRectMake(0, 0, 300, 40));
}
