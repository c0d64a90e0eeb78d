/*
 * Checks that scrolling is a shift of the bounds origin which leaves the frame alone and moves the
 * content on screen.
 */
#include <UIKit/UIScrollView.h>

#include <gtest/gtest.h>

namespace {
class CountingScrollView final : public UIScrollView {
public:
    using UIScrollView::UIScrollView;
    void setBounds(const CGRect& bounds) override
    {
        // Counts calls that arrive through the virtual method, then lets the base class do the
        // work.
        ++boundsSet;
        UIScrollView::setBounds(bounds);
    }
    int boundsSet = 0;
};
} // namespace

TEST(UIScrollViewTest, TheContentOffsetIsTheBoundsOriginAndMovesTheSubviews)
{
    const auto root = std::make_shared<UIView>(CGRectMake(0, 0, 200, 200));
    const auto scroll = std::make_shared<CountingScrollView>(CGRectMake(10, 10, 100, 100));
    root->addSubview(scroll);
    const auto content = std::make_shared<UIView>(CGRectMake(0, 300, 100, 50));
    scroll->addSubview(content);
    scroll->setContentSize({100, 400});
    EXPECT_EQ(scroll->contentOffset(), CGPointZero);

    scroll->setContentOffset({0, 280});
    EXPECT_EQ(scroll->boundsSet, 1) << "scrolling goes through setBounds";
    EXPECT_EQ(scroll->bounds(), CGRectMake(0, 280, 100, 100));
    EXPECT_EQ(scroll->frame(), CGRectMake(10, 10, 100, 100));
    // The content's y of 300 less the offset of 280 plus the scroll view's own 10 gives 30.
    EXPECT_EQ(content->convertPoint(CGPointZero, nullptr), CGPointMake(10, 30));
    EXPECT_EQ(scroll->contentSize(), CGSizeMake(100, 400));
}
