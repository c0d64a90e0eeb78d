/*
 * Checks the arithmetic that ties a view's frame, bounds and centre together, the conversion of
 * points and rectangles between views, and hit testing. The expected numbers follow from adding
 * frame origins on the way up and subtracting bounds origins, which is how scrolling enters.
 */
#include <UIKit/UIView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

TEST(UIViewGeometryTest, FrameBoundsAndCentreDescribeOneRectangle)
{
    auto view = std::make_shared<UIView>(CGRectMake(100, 100, 200, 50));
    EXPECT_EQ(view->bounds(), CGRectMake(0, 0, 200, 50));
    // 100 + 200 / 2 = 200 and 100 + 50 / 2 = 125.
    EXPECT_EQ(view->center(), CGPointMake(200, 125));
    view->setCenter({300, 300});
    EXPECT_EQ(view->frame(), CGRectMake(200, 275, 200, 50));
    view->setBounds(CGRectMake(0, 40, 100, 50));
    // The centre stays at (300, 300), so a width of 100 puts the left edge at 300 - 50 = 250. The
    // bounds origin of 40 does not move the frame.
    EXPECT_EQ(view->frame(), CGRectMake(250, 275, 100, 50)) << "a new size keeps the centre";
    EXPECT_EQ(view->bounds().origin, CGPointMake(0, 40));
}

TEST(UIViewGeometryTest, ConversionCountsFramesAndScrolledBoundsOrigins)
{
    auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
    auto scroller = std::make_shared<UIView>(CGRectMake(100, 50, 800, 600));
    auto row = std::make_shared<UIView>(CGRectMake(10, 400, 700, 100));
    auto cell = std::make_shared<UIView>(CGRectMake(20, 5, 100, 90));
    window->addSubview(scroller);
    scroller->addSubview(row);
    row->addSubview(cell);
    scroller->setBounds(CGRectMake(0, 300, 800, 600)); // scrolled down by 300

    // The rectangle is in the row's space, so the row's and scroller's origins are added and the
    // scroll offset taken off: x = 20 + 10 + 100 = 130, y = 5 + 400 - 300 + 50 = 155.
    EXPECT_EQ(row->convertRect(cell->frame(), nullptr), CGRectMake(130, 155, 100, 90));
    EXPECT_EQ(cell->convertPoint({0, 0}, window), CGPointMake(130, 155));
    // The scroll offset doesn't count here: 5 + 400 = 405, because the scroller's own space
    // scrolls along with its content.
    EXPECT_EQ(cell->convertPoint({0, 0}, scroller), CGPointMake(30, 405)) << "in the scroller's own space";
    EXPECT_EQ(window->convertPoint({130, 155}, cell), CGPointMake(0, 0));
    EXPECT_EQ(cell->convertRect(CGRectMake(1, 2, 3, 4), cell), CGRectMake(1, 2, 3, 4));
}

TEST(UIViewGeometryTest, AViewWithoutSuperviewConvertsTheRectangleItself)
{
    auto loose = std::make_shared<UIView>(CGRectMake(40, 40, 100, 100));
    // The view's own origin of (40, 40) is not added, since the view is itself the top of its
    // chain.
    EXPECT_EQ(loose->convertRect(CGRectMake(5, 6, 7, 8), nullptr), CGRectMake(5, 6, 7, 8));

    // Outside any window, a null target means the top ancestor's coordinates.
    auto child = std::make_shared<UIView>(CGRectMake(10, 10, 20, 20));
    loose->addSubview(child);
    // 1 + 10 = 11: the child's origin counts, the top ancestor's does not.
    EXPECT_EQ(child->convertPoint({1, 1}, nullptr), CGPointMake(11, 11));
}

TEST(UIViewGeometryTest, ConversionBetweenTwoWindowsGoesThroughTheirFrames)
{
    auto left = std::make_shared<UIWindow>(CGRectMake(0, 0, 100, 100));
    auto right = std::make_shared<UIWindow>(CGRectMake(500, 0, 100, 100));
    auto inLeft = std::make_shared<UIView>(CGRectMake(10, 10, 5, 5));
    left->addSubview(inLeft);
    // Up into the left window gives (10, 10); the right window starts at x = 500, so x becomes 10
    // - 500 = -490.
    EXPECT_EQ(inLeft->convertPoint({0, 0}, right), CGPointMake(-490, 10));
}

TEST(UIViewGeometryTest, HitTestFindsTheTopmostVisibleInteractiveView)
{
    auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
    auto below = std::make_shared<UIView>(CGRectMake(0, 0, 500, 500));
    auto above = std::make_shared<UIView>(CGRectMake(100, 100, 100, 100));
    auto inner = std::make_shared<UIView>(CGRectMake(10, 10, 20, 20));
    window->addSubview(below);
    window->addSubview(above);
    above->addSubview(inner);
    EXPECT_EQ(window->hitTest({115, 115}), nullptr) << "a window is hidden until shown";
    window->setHidden(false);

    // (115, 115) is (15, 15) inside above, and inner covers 10 to 30 there. At (150, 150) the
    // point is past inner and above itself is hit.
    EXPECT_EQ(window->hitTest({115, 115}), inner);
    EXPECT_EQ(window->hitTest({150, 150}), above);
    EXPECT_EQ(window->hitTest({50, 50}), below);
    EXPECT_EQ(window->hitTest({1000, 1000}), window);
    EXPECT_EQ(window->hitTest({-1, 0}), nullptr);

    // Switching off a view takes its subviews out as well: inner is still enabled but no longer
    // found. Each state is restored before the next is tried, so one cause is tested at a time.
    above->setUserInteractionEnabled(false);
    EXPECT_EQ(window->hitTest({115, 115}), below);
    above->setUserInteractionEnabled(true);
    above->setAlpha(0);
    EXPECT_EQ(window->hitTest({115, 115}), below);
    above->setAlpha(1);
    above->setHidden(true);
    EXPECT_EQ(window->hitTest({115, 115}), below);
}
