#include "UIKit/UIPageControl.h"

#include "Foundation/NSThread.h"

#include <algorithm>

void UIPageControl::setNumberOfPages(int pages)
{
    assertMainThread();
    numberOfPages_ = std::max(pages, 0);
    setCurrentPage(currentPage_);
}

void UIPageControl::setCurrentPage(int page)
{
    assertMainThread();
    currentPage_ = std::clamp(page, 0, std::max(numberOfPages_ - 1, 0));
}
