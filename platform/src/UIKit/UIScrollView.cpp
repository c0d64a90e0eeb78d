#include "UIKit/UIScrollView.h"

#include "Foundation/NSThread.h"

void UIScrollView::setContentOffset(CGPoint offset)
{
    assertMainThread();
    setBounds({offset, bounds().size});
}

void UIScrollView::setContentSize(CGSize size)
{
    assertMainThread();
    contentSize_ = size;
}
