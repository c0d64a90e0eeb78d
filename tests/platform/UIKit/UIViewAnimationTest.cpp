/*
 * Checks when animation blocks take effect, when their completions run and what a running
 * animation records. Tests start animations with UIView::animate, move time on with advance() and
 * compare the notes their completions leave behind. Those notes carry the time, so one comparison
 * covers both order and moment. The last two tests also read UIViewAnimation::running() while the
 * animations are still under way.
 */
#include "support/RunLoopTest.h"

#include <UIKit/UIColor.h>
#include <UIKit/UIView.h>
#include <UIKit/UIViewAnimation.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class UIViewAnimationTest : public RunLoopTest {
protected:
    std::function<void(bool)> note(std::string name)
    {
        return [this, name = std::move(name)](bool finished) {
            completions.push_back(name + (finished ? "" : " unfinished") + "@" + std::to_string(now()));
        };
    }

    std::vector<std::string> completions;
};

TEST_F(UIViewAnimationTest, ModelValuesAreFinalAtOnceAndTheCompletionWaitsForTheDuration)
{
    auto window = std::make_shared<UIWindow>();
    auto view = std::make_shared<UIView>();
    window->addSubview(view);
    view->setAlpha(0);
    UIView::animate(
        0.35, [&] { view->setAlpha(1); }, note("fade in"));
    EXPECT_EQ(view->alpha(), 1);
    // The two steps sit on either side of the 0.35 end, so a completion that came early would be
    // caught here. Six printed decimals absorb any rounding in 0.34 + 0.01.
    advance(0.34);
    EXPECT_TRUE(completions.empty());
    advance(0.01);
    EXPECT_EQ(completions, std::vector<std::string> {"fade in@" + std::to_string(0.35)});
    // A long further wait shows that the completion runs once and does not repeat.
    advance(10);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(UIViewAnimationTest, CompletionsRunForDetachedViewsAndEmptyBlocks)
{
    auto detached = std::make_shared<UIView>();
    UIView::animate(
        0.3, [&] { detached->setAlpha(0); }, note("detached"));
    UIView::animate(
        0.3, [] {}, note("empty"));
    UIView::animate(0.3, nullptr, note("no block"));
    // Started last but due at once, so it is noted first, at time 0. The other three are all due
    // at 0.3 and keep the order in which they were started.
    UIView::animate(
        0, [&] { detached->setAlpha(1); }, note("instant"));
    EXPECT_TRUE(completions.empty()) << "never inside animate()";
    advance(0.3);
    EXPECT_EQ(completions,
        (std::vector<std::string> {"instant@" + std::to_string(0.0), "detached@" + std::to_string(0.3),
            "empty@" + std::to_string(0.3), "no block@" + std::to_string(0.3)}));
}

TEST_F(UIViewAnimationTest, ALaterAnimationOfTheSameViewDoesNotCancelAnEarlierCompletion)
{
    auto view = std::make_shared<UIView>();
    UIView::animate(
        0.35, [&] { view->setAlpha(0); }, note("fade out"));
    advance(0.2);
    // Starts at 0.2 and so ends at 0.2 + 0.35 = 0.55, while the first animation still ends at
    // 0.35.
    UIView::animate(
        0.35, [&] { view->setAlpha(1); }, note("fade in"));
    EXPECT_EQ(view->alpha(), 1);
    advance(1);
    EXPECT_EQ(completions,
        (std::vector<std::string> {"fade out@" + std::to_string(0.35), "fade in@" + std::to_string(0.55)}));
}

TEST_F(UIViewAnimationTest, NestedAnimationsKeepTheirOwnDurationsAndCompletions)
{
    auto outer = std::make_shared<UIView>();
    auto inner = std::make_shared<UIView>();
    inner->setHidden(true);
    UIView::animate(
        0.35,
        [&] {
            // The inner animation starts before the outer block has changed anything. Once it
            // returns, later changes must count for the outer animation again, as outer's alpha
            // does.
            UIView::animate(
                0.5, [&] { inner->setAlpha(0.5); }, note("inner"));
            outer->setAlpha(0.25);
            // Takes effect but is not recorded: the outer animation is expected to list one
            // change, the alpha.
            inner->setHidden(false);
        },
        note("outer"));
    EXPECT_FALSE(inner->isHidden());

    const auto running = UIViewAnimation::running();
    // The outer animation comes first because it began first, even though the inner block ends
    // before it.
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[0].duration, 0.35);
    ASSERT_EQ(running[0].changes.size(), 1u);
    EXPECT_EQ(running[0].changes[0].view.lock(), outer)
        << "the inner block's change is the inner animation's";
    EXPECT_EQ(running[1].duration, 0.5);
    ASSERT_EQ(running[1].changes.size(), 1u);
    EXPECT_EQ(running[1].changes[0].view.lock(), inner);

    advance(1);
    EXPECT_EQ(completions,
        (std::vector<std::string> {"outer@" + std::to_string(0.35), "inner@" + std::to_string(0.5)}));
}

TEST_F(UIViewAnimationTest, RunningAnimationsRecordWhatTheyChangedUntilTheirCompletion)
{
    auto view = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
    view->setAlpha(0);
    // Moves the clock off zero, so that the start time of 2 checked below can't be a mere default.
    advance(2);
    UIView::animate(0.35, [&] {
        view->setAlpha(0.5);
        // The second change of the same property joins the first record, which then runs from 0 to
        // 1 instead of from 0.5.
        view->setAlpha(1);
        view->setFrame(CGRectMake(5, 5, 20, 20));
        view->setBackgroundColor(UIColor::whiteColor());
        view->setTag(3); // not animatable: not recorded
    });
    view->setAlpha(0.7); // outside any block: not recorded

    auto running = UIViewAnimation::running();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].startTime, 2);
    EXPECT_EQ(running[0].duration, 0.35);
    ASSERT_EQ(running[0].changes.size(), 3u);
    const auto& alpha = running[0].changes[0];
    EXPECT_EQ(alpha.property, "alpha");
    EXPECT_EQ(std::get<double>(alpha.from), 0) << "the first from value stays";
    EXPECT_EQ(std::get<double>(alpha.to), 1);
    EXPECT_EQ(running[0].changes[1].property, "frame");
    EXPECT_EQ(std::get<CGRect>(running[0].changes[1].to), CGRectMake(5, 5, 20, 20));
    EXPECT_EQ(running[0].changes[2].property, "backgroundColor");
    // No background was set before the block, so the old value is a null colour held in the colour
    // alternative; std::get would throw for any other type.
    EXPECT_EQ(std::get<std::shared_ptr<UIColor>>(running[0].changes[2].from), nullptr);

    advance(0.35);
    EXPECT_TRUE(UIViewAnimation::running().empty());
}
