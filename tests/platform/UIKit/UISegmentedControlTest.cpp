/*
 * Checks that a selection sticks to its segment, not to its number, as segments are inserted, and
 * is lost when they are removed.
 */
#include <UIKit/UISegmentedControl.h>

#include <gtest/gtest.h>

TEST(UISegmentedControlTest, SelectionFollowsItsSegment)
{
    UISegmentedControl control(std::vector<std::string> {"Movies", "Series"});
    EXPECT_EQ(control.selectedSegmentIndex(), UISegmentedControl::noSegment);
    control.setSelectedSegmentIndex(1);
    control.insertSegmentWithTitle("Live", 0);
    EXPECT_EQ(control.numberOfSegments(), 3);
    EXPECT_EQ(control.selectedSegmentIndex(), 2) << "still the series";
    EXPECT_EQ(control.titleForSegmentAtIndex(2), "Series");
    // An index past the end appends: with three segments, 99 becomes 3.
    control.insertSegmentWithTitle("Kids", 99);
    EXPECT_EQ(control.titleForSegmentAtIndex(3), "Kids");
    EXPECT_EQ(control.titleForSegmentAtIndex(4), std::nullopt);

    // Four segments end at index 3, so 4 clears the selection.
    control.setSelectedSegmentIndex(4);
    EXPECT_EQ(control.selectedSegmentIndex(), UISegmentedControl::noSegment) << "no such segment";
    control.setSelectedSegmentIndex(0);
    control.removeAllSegments();
    EXPECT_EQ(control.numberOfSegments(), 0);
    EXPECT_EQ(control.selectedSegmentIndex(), UISegmentedControl::noSegment);
}
