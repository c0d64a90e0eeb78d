#pragma once

#include "UIKit/UIView.h"

#include <memory>

/// What the platform's bars share: a bar tint colour, and a fixed height at any width.
/// Main thread only.
class UIBar : public UIView {
public:
    /// None by default.
    const std::shared_ptr<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::shared_ptr<UIColor> color);

    /// No width of its own; the bar's height.
    CGSize intrinsicContentSize() const override;

protected:
    using UIView::UIView;

    /// The bar's height on the platform.
    virtual double barHeight() const = 0;

    /// Adds "barTintColor" (object or none).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    std::shared_ptr<UIColor> barTintColor_;
};
