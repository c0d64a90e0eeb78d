#pragma once

#include "UIKit/UIView.h"

#include <memory>

/// The bar of a tab bar controller's view. Main thread only.
class UITabBar : public UIView {
public:
    using UIView::UIView;

    /// None by default.
    const std::shared_ptr<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::shared_ptr<UIColor> color);

    /// The bar's height on the platform, 140, at any width.
    CGSize intrinsicContentSize() const override;

protected:
    /// Adds "barTintColor" (object or none); "tintColor" reads the tint, as on every view.
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    std::shared_ptr<UIColor> barTintColor_;
};
