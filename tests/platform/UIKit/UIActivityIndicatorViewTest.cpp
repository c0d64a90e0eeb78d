/*
 * Takes one spinner through starts and stops and checks its hidden flag: a stopped spinner is
 * hidden until setHidesWhenStopped(false), which reveals it at once and leaves it visible after
 * later stops.
 */
#include <UIKit/UIActivityIndicatorView.h>

#include <gtest/gtest.h>

TEST(UIActivityIndicatorViewTest, HiddenWhileStoppedUnlessToldOtherwise)
{
    const auto spinner = std::make_shared<UIActivityIndicatorView>();
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_TRUE(spinner->isHidden());
    spinner->startAnimating();
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());
    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isHidden());
    spinner->setHidesWhenStopped(false);
    EXPECT_FALSE(spinner->isHidden());
    spinner->startAnimating();
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isHidden());
}
