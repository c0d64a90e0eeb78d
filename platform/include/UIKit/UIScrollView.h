#pragma once

#include "UIKit/UIView.h"

/// A view whose content is larger than itself and scrolls: the content offset is the bounds
/// origin, so the subviews move by it. There is no scrolling of its own: code sets the
/// offset. Main thread only.
class UIScrollView : public UIView {
public:
    using UIView::UIView;

    /// The bounds origin.
    CGPoint contentOffset() const { return bounds().origin; }
    /// Moves the bounds origin through setBounds(), as the platform's scrolling does.
    void setContentOffset(CGPoint offset);
    /// The size of the scrollable content; zero by default.
    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size);

private:
    CGSize contentSize_;
};
