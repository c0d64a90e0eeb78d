#pragma once

#include "UIKit/UIView.h"

#include <memory>

/// The bar along the top of a navigation controller's view. Main thread only.
class UINavigationBar : public UIView {
public:
    using UIView::UIView;

    /// None by default.
    const std::shared_ptr<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::shared_ptr<UIColor> color);

    /// The bar's height on the platform, 145, at any width.
    CGSize intrinsicContentSize() const override;

protected:
    /// Adds "barTintColor" (object or none).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    std::shared_ptr<UIColor> barTintColor_;
};
