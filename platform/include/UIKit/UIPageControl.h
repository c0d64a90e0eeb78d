#pragma once

#include "UIKit/UIControl.h"

/// A row of dots, one per page, marking the current page. Main thread only.
class UIPageControl : public UIControl {
public:
    using UIControl::UIControl;

    /// 0 by default; a negative count is taken as 0.
    int numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(int pages);
    /// Always between 0 and the last page (0 without pages).
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);

private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
};
