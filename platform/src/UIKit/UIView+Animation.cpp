/*
 * Forwards to UIViewAnimator, which runs the block and books its property changes.
 */
#include "UIKit/UIView.h"

#include "UIViewAnimator.h"

void UIView::animate(NSTimeInterval duration, const std::function<void()>& animations,
    std::function<void(bool finished)> completion)
{
    UIViewAnimator::animate(duration, animations, std::move(completion));
}
