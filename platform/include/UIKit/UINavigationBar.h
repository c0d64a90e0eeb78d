#pragma once

#include "UIKit/UIBar.h"

/// The bar along the top of a navigation controller's view. Main thread only.
class UINavigationBar : public UIBar {
public:
    using UIBar::UIBar;

protected:
    /// 145, at any width.
    double barHeight() const override;
};
