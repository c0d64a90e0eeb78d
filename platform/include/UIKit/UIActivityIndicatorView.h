#pragma once

#include "UIKit/UIView.h"

/// A spinner that shows something is under way. While it is stopped it is hidden, unless
/// hidesWhenStopped() is turned off; it starts out stopped. Main thread only.
class UIActivityIndicatorView : public UIView {
public:
    UIActivityIndicatorView();
    explicit UIActivityIndicatorView(const CGRect& frame);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    /// True by default.
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

private:
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};
