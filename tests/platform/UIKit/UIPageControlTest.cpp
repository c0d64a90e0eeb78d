/*
 * Keeps the current page within the page count, whichever of the two changes.
 */
#include <UIKit/UIPageControl.h>

#include <gtest/gtest.h>

TEST(UIPageControlTest, TheCurrentPageStaysAmongThePages)
{
    UIPageControl pages;
    pages.setCurrentPage(3);
    EXPECT_EQ(pages.currentPage(), 0) << "no pages";
    pages.setNumberOfPages(5);
    pages.setCurrentPage(3);
    EXPECT_EQ(pages.currentPage(), 3);
    pages.setCurrentPage(-1);
    EXPECT_EQ(pages.currentPage(), 0);
    // Page 4 is the last of five; with two pages left it drops to 1.
    pages.setCurrentPage(4);
    pages.setNumberOfPages(2);
    EXPECT_EQ(pages.currentPage(), 1);
    pages.setNumberOfPages(-3);
    EXPECT_EQ(pages.numberOfPages(), 0);
    EXPECT_EQ(pages.currentPage(), 0);
}
