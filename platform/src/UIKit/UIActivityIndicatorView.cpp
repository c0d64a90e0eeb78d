/*
 * Keeps an animating flag and, while hidesWhenStopped_ is set, hides and shows the view along with
 * it; otherwise starting and stopping leave the view's visibility alone.
 */
#include "UIKit/UIActivityIndicatorView.h"

#include "Foundation/NSThread.h"

UIActivityIndicatorView::UIActivityIndicatorView()
    : UIActivityIndicatorView(CGRectZero)
{
}

UIActivityIndicatorView::UIActivityIndicatorView(const CGRect& frame)
    : UIView(frame)
{
    setHidden(true);
}

void UIActivityIndicatorView::startAnimating()
{
    assertMainThread();
    animating_ = true;
    if (hidesWhenStopped_)
        setHidden(false);
}

void UIActivityIndicatorView::stopAnimating()
{
    assertMainThread();
    animating_ = false;
    if (hidesWhenStopped_)
        setHidden(true);
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    assertMainThread();
    hidesWhenStopped_ = hides;
    // A running indicator stays as it is until it stops; a stopped one follows the new setting at
    // once.
    if (!animating_)
        setHidden(hides);
}
