#pragma once

#include "UIKit/UIBar.h"

/// The bar of a tab bar controller's view; "tintColor" reads the tint, as on every view. Main
/// thread only.
class UITabBar : public UIBar {
public:
    using UIBar::UIBar;

protected:
    /// 140, at any width.
    double barHeight() const override;
};
