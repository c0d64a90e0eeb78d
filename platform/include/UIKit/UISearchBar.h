#pragma once

#include "UIKit/UIKeyboardType.h"
#include "UIKit/UIView.h"

#include <memory>
#include <optional>
#include <string>

class UISearchBarDelegate;
class UITextField;

/// A bar for a search text. The text lives in searchTextField(), an inner text field (a
/// "UISearchBarTextField") filling the bar, which draws it (or the placeholder) after the
/// room of the bar's search icon, and whose delegate is its own and never the bar's;
/// it becomes a subview as soon as the bar is in a tree and is given a text, a placeholder,
/// a window or a layout pass. Setting the text calls no delegate, neither the bar's nor the
/// field's. Main thread only.
class UISearchBar : public UIView {
public:
    UISearchBar();
    explicit UISearchBar(const CGRect& frame);

    /// The inner text field, made a subview first if it is not one.
    const std::shared_ptr<UITextField>& searchTextField();

    /// Never none: "" until set, and again when set to none.
    const std::string& text() const;
    void setText(std::optional<std::string> text);
    /// None by default.
    const std::optional<std::string>& placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    /// UIKeyboardTypeDefault by default; the inner field gets the same.
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type);
    /// None by default.
    const std::shared_ptr<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::shared_ptr<UIColor> color);

    /// Held weakly: none once the delegate is gone.
    std::shared_ptr<UISearchBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UISearchBarDelegate>& delegate);

    /// True.
    bool canBecomeFirstResponder() const override;
    void didMoveToWindow() override;
    /// Keeps the inner field a subview filling the bounds.
    void layoutSubviews() override;

protected:
    /// Adds "text" (text), "placeholder" (text or none), "barTintColor" (object or none) and
    /// "keyboardType" (signed).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    std::shared_ptr<UITextField> textField_;
    UIKeyboardType keyboardType_ = UIKeyboardTypeDefault;
    std::shared_ptr<UIColor> barTintColor_;
    std::weak_ptr<UISearchBarDelegate> delegate_;
};
