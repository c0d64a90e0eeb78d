#include <QuartzCore/CGRect.h>

#include <gtest/gtest.h>

TEST(CGRectTest, EmptinessAndZeroAreDifferentTests)
{
    struct Case {
        const char* name;
        CGRect rect;
        bool empty;
        bool zero;
    };
    const Case cases[] = {
        {"zero", CGRectZero, true, true},
        {"zero size away from the origin", CGRectMake(5, 5, 0, 0), true, false},
        {"zero width", CGRectMake(0, 0, 0, 10), true, false},
        {"zero height", CGRectMake(0, 0, 10, 0), true, false},
        {"negative size", CGRectMake(10, 10, -5, -5), false, false},
        {"ordinary", CGRectMake(0, 0, 1, 1), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CGRectIsEmpty(c.rect), c.empty);
        EXPECT_EQ(CGRectEqualToRect(c.rect, CGRectZero), c.zero);
    }
}

TEST(CGRectTest, IntersectionNeedsASharedAreaAndNeverMeetsAnEmptyRect)
{
    const CGRect screen = CGRectMake(0, 0, 1920, 1080);
    struct Case {
        const char* name;
        CGRect rect;
        bool intersects;
    };
    const Case cases[] = {
        {"inside", CGRectMake(100, 100, 200, 50), true},
        {"overlapping the edge", CGRectMake(1900, 1000, 100, 100), true},
        {"touching the right edge only", CGRectMake(1920, 0, 100, 100), false},
        {"off screen", CGRectMake(-300, 0, 200, 100), false},
        {"empty inside", CGRectMake(100, 100, 0, 50), false},
        {"zero", CGRectZero, false},
        {"negative size reaching in", CGRectMake(2000, 100, -200, 50), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CGRectIntersectsRect(screen, c.rect), c.intersects);
        EXPECT_EQ(CGRectIntersectsRect(c.rect, screen), c.intersects);
    }
}

TEST(CGRectTest, EdgesAndMidPointsReadTheStandardizedRect)
{
    const CGRect rect = CGRectMake(100, 100, 200, 50);
    EXPECT_EQ(CGRectGetMidX(rect), 200);
    EXPECT_EQ(CGRectGetMidY(rect), 125);
    EXPECT_EQ(CGRectGetMaxX(rect), 300);
    const CGRect flipped = CGRectMake(300, 150, -200, -50);
    EXPECT_EQ(CGRectGetMinX(flipped), 100);
    EXPECT_EQ(CGRectGetMaxY(flipped), 150);
    EXPECT_EQ(CGRectGetMidX(flipped), 200);
    EXPECT_EQ(CGRectGetWidth(flipped), 200);
    EXPECT_EQ(CGRectStandardize(flipped), rect);
}

TEST(CGRectTest, ContainsPointCountsMinimumEdgesOnly)
{
    const CGRect rect = CGRectMake(0, 0, 10, 10);
    EXPECT_TRUE(CGRectContainsPoint(rect, {0, 0}));
    EXPECT_TRUE(CGRectContainsPoint(rect, {9.99, 5}));
    EXPECT_FALSE(CGRectContainsPoint(rect, {10, 5}));
    EXPECT_FALSE(CGRectContainsPoint(rect, {5, -0.01}));
}
