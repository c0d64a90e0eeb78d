/*
 * Exercises constraint layout from activation to the final frames. Constraints are made from
 * anchors, activated, and solved when the run loop finishes a pass or when layoutIfNeeded() is
 * called. A recording view supplies an intrinsic size and counts the callbacks, which shows the
 * order: constraint updates, then the solve, then layoutSubviews. Other tests follow a
 * constraint's life as views leave the tree, change parents or are destroyed. The constraints need
 * their views in one common tree before they are activated.
 */
#include "support/RunLoopTest.h"

#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UILayoutGuide.h>
#include <UIKit/UIView.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A view whose content asks for a size, and which writes down the frames it is given.
class ContentView : public UIView {
public:
    // Without a size the view has no intrinsic metric either way, so its constraints alone decide
    // its frame.
    explicit ContentView(CGSize size = {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric})
        : size_(size)
    {
    }

    CGSize intrinsicContentSize() const override { return size_; }
    // The frame is noted before the base class applies it, so a test can tell how many times and
    // with what values layout set it.
    void setFrame(const CGRect& frame) override
    {
        framesSet.push_back(frame);
        UIView::setFrame(frame);
    }
    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        ++layoutCount;
    }
    // The callback runs last but still inside the update step, so a constant it changes is in
    // place when the solve begins.
    void updateConstraints() override
    {
        UIView::updateConstraints();
        ++updateCount;
        if (onUpdateConstraints)
            onUpdateConstraints();
    }

    std::vector<CGRect> framesSet;
    int layoutCount = 0;
    int updateCount = 0;
    std::function<void()> onUpdateConstraints;

private:
    CGSize size_;
};

} // namespace

using Constraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;

// Both views must already be in one tree, as a constraint across separate trees stays inactive.
// The order of the result matters to callers: index 1 is the bottom edge.
static Constraints pinEdges(UIView& view, UIView& to)
{
    Constraints constraints {
        view.topAnchor().constraintEqualToAnchor(to.topAnchor(), 0),
        view.bottomAnchor().constraintEqualToAnchor(to.bottomAnchor(), 0),
        view.leadingAnchor().constraintEqualToAnchor(to.leadingAnchor(), 0),
        view.trailingAnchor().constraintEqualToAnchor(to.trailingAnchor(), 0),
    };
    // Turned off so that the view's present frame is not turned into constraints that compete with
    // the pins.
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints(constraints);
    return constraints;
}

class NSLayoutConstraintTest : public RunLoopTest {
protected:
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
};

TEST_F(NSLayoutConstraintTest, ARootPinnedToAWindowGetsTheWindowsBoundsThroughSetFrameByTheEndOfAPass)
{
    auto root = std::make_shared<ContentView>();
    window->addSubview(root);
    const auto constraints = pinEdges(*root, *window);
    EXPECT_EQ(root->frame(), CGRectZero) << "layout waits for the end of the pass";
    runOnce();
    EXPECT_EQ(root->frame(), CGRectMake(0, 0, 1920, 1080));
    // Exactly one entry shows that the solved frame is delivered in a single setFrame() call, with
    // no intermediate frames.
    EXPECT_EQ(root->framesSet, std::vector<CGRect> {CGRectMake(0, 0, 1920, 1080)});
    for (const auto& constraint : constraints)
        EXPECT_TRUE(constraint->isActive());

    window->setFrame(CGRectMake(0, 0, 1280, 720));
    runOnce();
    EXPECT_EQ(root->frame(), CGRectMake(0, 0, 1280, 720));
}

TEST_F(NSLayoutConstraintTest, EdgesFollowGuidesAndConstantsAndOpenSizesComeFromTheContent)
{
    auto controller = std::make_shared<UIViewController>();
    const auto root = controller->view();
    window->addSubview(root);
    pinEdges(*root, *window);
    auto badge = std::make_shared<ContentView>(CGSizeMake(300, 100));
    root->addSubview(badge);
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Constants are added to the other anchor, so a trailing constant of 10 goes outwards: the
    // right edge is 1920 + 10 = 1930, and with the content's 300 of width x is 1630.
    NSLayoutConstraint::activateConstraints({
        badge->topAnchor().constraintEqualToAnchor(controller->topLayoutGuide()->topAnchor(), 60),
        badge->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), 10),
    });
    auto below = std::make_shared<ContentView>(CGSizeMake(100, 20));
    root->addSubview(below);
    below->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The badge ends at 60 + 100 = 160 and its default margin of 8 puts the guide's bottom at 152,
    // so the constant 10 gives y = 162. The leading margin of the root likewise gives x = 8.
    const auto belowTop
        = below->topAnchor().constraintEqualToAnchor(badge->layoutMarginsGuide()->bottomAnchor(), 10);
    NSLayoutConstraint::activateConstraints({
        belowTop,
        below->leadingAnchor().constraintEqualToAnchor(root->layoutMarginsGuide()->leadingAnchor(), 0),
    });
    runOnce();
    EXPECT_EQ(badge->frame(), CGRectMake(1630, 60, 300, 100)) << "10 points past the right edge";
    EXPECT_EQ(below->frame(), CGRectMake(8, 162, 100, 20)) << "10 under the badge's bottom margin of 8";

    // Changing the constant of an active constraint is enough to have it solved again: 152 + 60 =
    // 212.
    belowTop->setConstant(60);
    runOnce();
    EXPECT_EQ(below->frame().origin.y, 212);
    // Without margins the guide's bottom moves from 152 to 160, so y becomes 160 + 60 = 220.
    // Changed margins must therefore bring on a new solve too.
    badge->setLayoutMargins({0, 0, 0, 0});
    runOnce();
    EXPECT_EQ(below->frame().origin.y, 220);
}

TEST_F(NSLayoutConstraintTest, SizeConstraintsAndALessThanOrEqualWidth)
{
    auto wide = std::make_shared<ContentView>(CGSizeMake(800, 40));
    auto fixed = std::make_shared<ContentView>(CGSizeMake(800, 40));
    window->addSubview(wide);
    window->addSubview(fixed);
    wide->setTranslatesAutoresizingMaskIntoConstraints(false);
    fixed->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The content asks for 800 but the inequality caps it at 300, and the equality of 120
    // overrides it outright. The fixed view's height is 40 + 10 = 50, so centring gives x = (1920
    // - 120) / 2 = 900 and y = (1080 - 50) / 2 = 515.
    NSLayoutConstraint::activateConstraints({
        wide->widthAnchor().constraintLessThanOrEqualToConstant(300),
        wide->topAnchor().constraintEqualToAnchor(window->topAnchor(), 5),
        fixed->widthAnchor().constraintEqualToConstant(120),
        fixed->heightAnchor().constraintEqualToAnchor(wide->heightAnchor(), 10),
        fixed->centerXAnchor().constraintEqualToAnchor(window->centerXAnchor(), 0),
        fixed->centerYAnchor().constraintEqualToAnchor(window->centerYAnchor(), 0),
    });
    runOnce();
    EXPECT_EQ(wide->frame(), CGRectMake(0, 5, 300, 40));
    EXPECT_EQ(fixed->frame(), CGRectMake(900, 515, 120, 50));
}

TEST_F(NSLayoutConstraintTest, RemovalDropsTheConstraintsThatCrossTheSubtreeAndKeepsTheInnerOnes)
{
    auto root = std::make_shared<UIView>();
    auto badge = std::make_shared<UIView>();
    auto dot = std::make_shared<UIView>();
    window->addSubview(root);
    root->addSubview(badge);
    badge->addSubview(dot);
    const auto pins = pinEdges(*root, *window);
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    dot->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Of these four, the first and the last tie the badge's subtree to the root. The other two
    // stay within the subtree and so outlive its removal.
    const auto badgeTop = badge->topAnchor().constraintEqualToAnchor(root->topAnchor(), 60);
    const auto dotWidth = dot->widthAnchor().constraintEqualToConstant(19);
    const auto dotInside = dot->leadingAnchor().constraintEqualToAnchor(badge->leadingAnchor(), 4);
    const auto dotToRoot
        = dot->topAnchor().constraintEqualToAnchor(root->layoutMarginsGuide()->topAnchor(), 0);
    NSLayoutConstraint::activateConstraints({badgeTop, dotWidth, dotInside, dotToRoot});

    badge->removeFromSuperview();
    EXPECT_FALSE(badgeTop->isActive());
    EXPECT_FALSE(dotToRoot->isActive()) << "a constraint to a guide of a view outside crosses too";
    EXPECT_TRUE(dotWidth->isActive());
    EXPECT_TRUE(dotInside->isActive());
    for (const auto& pin : pins)
        EXPECT_TRUE(pin->isActive());

    root->addSubview(badge);
    EXPECT_FALSE(badgeTop->isActive()) << "a re-attached view gets no stale constraints back";
    // The new constant of 30 differs from the dropped 60, so the frame shows which constraint was
    // solved.
    const auto fresh = badge->topAnchor().constraintEqualToAnchor(root->topAnchor(), 30);
    fresh->setActive(true);
    runOnce();
    EXPECT_EQ(badge->frame().origin.y, 30);

    // Moving to another parent drops them as well.
    auto other = std::make_shared<UIView>();
    // The badge goes straight to a new parent with no removal first, so addSubview() itself has to
    // drop what ties it to the old one.
    window->addSubview(other);
    other->addSubview(badge);
    EXPECT_FALSE(fresh->isActive());
    EXPECT_TRUE(dotInside->isActive());

    // The pins cross between the root and the window, so taking the root out ends them just as it
    // did the badge's.
    root->removeFromSuperview();
    for (const auto& pin : pins)
        EXPECT_FALSE(pin->isActive());
}

TEST_F(NSLayoutConstraintTest, PlaceholdersAndConstraintsBetweenSeparateTreesNeverBecomeActive)
{
    // Made without any anchors, this constraint has nothing to tie together, so activating it has
    // no effect. Deactivating a list must also put up with a null entry.
    auto placeholder = std::make_shared<NSLayoutConstraint>();
    placeholder->setActive(false);
    placeholder->setActive(true);
    EXPECT_FALSE(placeholder->isActive());
    NSLayoutConstraint::deactivateConstraints({placeholder, nullptr});

    // This view has no superview and so shares no ancestor with the window.
    auto loose = std::make_shared<UIView>();
    const auto acrossTrees = loose->topAnchor().constraintEqualToAnchor(window->topAnchor(), 0);
    acrossTrees->setActive(true);
    EXPECT_FALSE(acrossTrees->isActive());
}

TEST_F(NSLayoutConstraintTest, AConstraintDiesWithItsViews)
{
    auto root = std::make_shared<UIView>();
    window->addSubview(root);
    auto doomed = std::make_shared<UIView>();
    root->addSubview(doomed);
    doomed->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto constraint = doomed->topAnchor().constraintEqualToAnchor(root->topAnchor(), 0);
    constraint->setActive(true);
    // Two owners keep the view alive, its superview and the local pointer. Once both let go it
    // must be destroyed, though the constraint itself is still held here.
    std::weak_ptr<UIView> watch = doomed;
    doomed->removeFromSuperview();
    doomed.reset();
    EXPECT_TRUE(watch.expired()) << "constraints hold their views weakly";
    EXPECT_FALSE(constraint->isActive());
    // One more pass after the view's death checks that the solver gets by without it.
    runOnce();
}

TEST_F(NSLayoutConstraintTest, UpdateConstraintsRunsBeforeTheSolveAndLayoutSubviewsAfterIt)
{
    auto root = std::make_shared<ContentView>();
    window->addSubview(root);
    const auto pins = pinEdges(*root, *window);
    runOnce();
    EXPECT_EQ(root->updateCount, 1) << "a new view asks for a constraint update";
    EXPECT_GE(root->layoutCount, 1);
    // Taken as a baseline because the first pass is only promised to lay out at least once.
    const int layouts = root->layoutCount;

    root->onUpdateConstraints = [&] {
        // Index 1 is the bottom pin, so the height becomes 1080 - 80 = 1000. Were the solve to
        // come before the update, the frame would still be 1080 high.
        pins[1]->setConstant(-80);
    };
    root->setNeedsUpdateConstraints();
    runOnce();
    EXPECT_EQ(root->updateCount, 2);
    EXPECT_EQ(root->frame(), CGRectMake(0, 0, 1920, 1000)) << "solved with the updated constant";
    EXPECT_EQ(root->layoutCount, layouts + 1) << "a change of size lays the subviews out";

    runOnce();
    EXPECT_EQ(root->layoutCount, layouts + 1) << "nothing asked for layout";
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(root->layoutCount, layouts + 2) << "layoutIfNeeded() runs the pass at once";
}

TEST_F(NSLayoutConstraintTest, DetachedTreesAreLaidOutOnlyWhenAsked)
{
    // This tree hangs in no window, so a pass of the run loop leaves it alone.
    auto top = std::make_shared<UIView>(CGRectMake(0, 0, 400, 300));
    auto child = std::make_shared<UIView>();
    top->addSubview(child);
    pinEdges(*child, *top);
    runOnce();
    EXPECT_EQ(child->frame(), CGRectZero);
    // The child is asked, yet its pins refer to its parent, so the layout has to take in the tree
    // above it.
    child->layoutIfNeeded();
    EXPECT_EQ(child->frame(), CGRectMake(0, 0, 400, 300));
}
