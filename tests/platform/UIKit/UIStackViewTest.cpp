/*
 * Checks how a stack view sizes itself and places its arranged views. Views with a fixed intrinsic
 * size go into a vertical stack pinned to a window; a turn through runOnce lays it out, and the
 * frames are compared with sums worked out by hand. The last test follows which views count as
 * arranged as they are inserted, moved and removed.
 */
#include "support/RunLoopTest.h"

#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

namespace {

// A view that asks for a fixed size, so the expected frames can be computed without text or
// images.
class SizedView : public UIView {
public:
    explicit SizedView(CGSize size)
        : size_(size)
    {
    }
    CGSize intrinsicContentSize() const override { return size_; }

private:
    CGSize size_;
};

} // namespace

// Raw pointers in arrangement order, for comparing by identity. They own nothing, so the views
// must outlive the result.
static std::vector<UIView*> arranged(const UIStackView& stack)
{
    std::vector<UIView*> views;
    for (const auto& view : stack.arrangedSubviews())
        views.push_back(view.get());
    return views;
}

class UIStackViewTest : public RunLoopTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the stack is touched, since the tests later rely on
        // its runOnce.
        RunLoopTest::SetUp();
        window->addSubview(stack);
        // Otherwise the stack's own frame would be turned into constraints that compete with the
        // ones below.
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        stack->setAxis(UILayoutConstraintAxis::vertical);
        stack->setSpacing(5);
        // Pins the trailing and top edges and no others, so width and height come from the
        // arranged views. A wider stack grows to the left, a taller one downwards.
        NSLayoutConstraint::activateConstraints({
            stack->trailingAnchor().constraintEqualToAnchor(window->trailingAnchor(), 0),
            stack->topAnchor().constraintEqualToAnchor(window->topAnchor(), 100),
        });
    }

    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
    std::shared_ptr<UIStackView> stack = std::make_shared<UIStackView>();
};

TEST_F(UIStackViewTest, AVerticalStackLinesUpItsVisibleViewsWithSpacingAndFollowsTheirSize)
{
    auto first = std::make_shared<SizedView>(CGSizeMake(200, 50));
    auto hidden = std::make_shared<SizedView>(CGSizeMake(400, 40));
    auto last = std::make_shared<SizedView>(CGSizeMake(100, 30));
    stack->setAlignment(UIStackViewAlignment::trailing);
    stack->addArrangedSubview(first);
    stack->addArrangedSubview(hidden);
    stack->addArrangedSubview(last);
    hidden->setHidden(true);
    runOnce();
    // Without the hidden view the widest is 200, so x is 1920 - 200 = 1720, and the height is 50 +
    // 5 + 30 = 85. Its spacing goes with it.
    EXPECT_EQ(stack->frame(), CGRectMake(1720, 100, 200, 85)) << "hidden views take no space";
    EXPECT_EQ(first->frame(), CGRectMake(0, 0, 200, 50));
    EXPECT_EQ(last->frame(), CGRectMake(100, 55, 100, 30)) << "right-aligned, 5 below the first";

    // Shown again, it adds 40 and a second gap: 50 + 5 + 40 + 5 + 30 = 130. At 400 it is also the
    // widest now, which moves the stack to x 1520.
    hidden->setHidden(false);
    runOnce();
    EXPECT_EQ(stack->frame(), CGRectMake(1520, 100, 400, 130));
    EXPECT_EQ(hidden->frame(), CGRectMake(0, 55, 400, 40));
    EXPECT_EQ(last->frame(), CGRectMake(300, 100, 100, 30));
}

TEST_F(UIStackViewTest, AlignmentsPlaceViewsAcrossTheAxis)
{
    struct Case {
        const char* name;
        UIStackViewAlignment alignment;
        // In the stack's coordinates. The y is 50 throughout: 45 for the wide view above and 5 of
        // spacing.
        CGRect narrowFrame;
    };
    // The stack is 300 wide and the narrow view 100, which leaves 200 to share out: none before it
    // for leading, 100 for center, 200 for trailing. Fill widens the view instead.
    const Case cases[] = {
        {"fill", UIStackViewAlignment::fill, CGRectMake(0, 50, 300, 20)},
        {"leading", UIStackViewAlignment::leading, CGRectMake(0, 50, 100, 20)},
        {"center", UIStackViewAlignment::center, CGRectMake(100, 50, 100, 20)},
        {"trailing", UIStackViewAlignment::trailing, CGRectMake(200, 50, 100, 20)},
    };
    auto wide = std::make_shared<SizedView>(CGSizeMake(300, 45));
    auto narrow = std::make_shared<SizedView>(CGSizeMake(100, 20));
    stack->addArrangedSubview(wide);
    stack->addArrangedSubview(narrow);
    // The same two views go through the cases in turn, so a new alignment also has to undo the one
    // before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stack->setAlignment(c.alignment);
        runOnce();
        EXPECT_EQ(narrow->frame(), c.narrowFrame);
    }
}

TEST_F(UIStackViewTest, ALessThanOrEqualWidthLimitsAnArrangedView)
{
    auto message = std::make_shared<SizedView>(CGSizeMake(900, 60));
    auto other = std::make_shared<SizedView>(CGSizeMake(100, 20));
    stack->setAlignment(UIStackViewAlignment::trailing);
    stack->addArrangedSubview(other);
    stack->insertArrangedSubview(message, 0);
    // The view asks for 900, but the limit wins over its intrinsic width. The stack then takes 300
    // and not 900.
    message->widthAnchor().constraintLessThanOrEqualToConstant(300)->setActive(true);
    runOnce();
    EXPECT_EQ(arranged(*stack), (std::vector<UIView*> {message.get(), other.get()})) << "the newest on top";
    EXPECT_EQ(message->frame(), CGRectMake(0, 0, 300, 60));
    // x is 1920 - 300 = 1620, and the height is 60 + 5 + 20 = 85.
    EXPECT_EQ(stack->frame(), CGRectMake(1620, 100, 300, 85));
}

TEST_F(UIStackViewTest, ArrangedViewsAreSubviewsAndLeaveTheArrangementWithTheirSuperview)
{
    auto a = std::make_shared<SizedView>(CGSizeMake(10, 10));
    auto b = std::make_shared<SizedView>(CGSizeMake(10, 10));
    auto c = std::make_shared<SizedView>(CGSizeMake(10, 10));
    stack->addArrangedSubview(a);
    stack->insertArrangedSubview(b, 0);
    // An index past the end appends, so c lands after the two others.
    stack->insertArrangedSubview(c, 99);
    EXPECT_EQ(arranged(*stack), (std::vector<UIView*> {b.get(), a.get(), c.get()}));
    EXPECT_EQ(stack->subviews().size(), 3u);
    // Arranging a view switches this off, because the stack now places it by constraints.
    EXPECT_FALSE(a->translatesAutoresizingMaskIntoConstraints());

    // Leaving the superview also ends the arrangement, without a call to removeArrangedSubview.
    c->removeFromSuperview();
    EXPECT_EQ(arranged(*stack), (std::vector<UIView*> {b.get(), a.get()}));
    window->addSubview(a); // a move to another superview
    EXPECT_EQ(arranged(*stack), std::vector<UIView*> {b.get()});

    // The reverse does not hold: leaving the arrangement keeps the view in the hierarchy.
    stack->removeArrangedSubview(b);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    EXPECT_EQ(b->superview(), stack) << "it stays a subview";

    auto loose = std::make_shared<UIView>();
    stack->addSubview(loose);
    EXPECT_TRUE(stack->arrangedSubviews().empty()) << "a plain subview is not arranged";
    runOnce();
    // Both b and loose are still subviews here, but they add nothing to the size. The stack
    // shrinks to a point at the pinned corner.
    EXPECT_EQ(stack->frame(), CGRectMake(1920, 100, 0, 0)) << "an empty stack has no size";
}
