#pragma once

#include "UIKit/NSTextAlignment.h"
#include "UIKit/UIKeyboardType.h"
#include "UIKit/UIScrollView.h"

#include <memory>
#include <optional>
#include <string>

class TextInputLayer;
class UIFont;

/// A scrollable, editable text of many lines. Only code changes it here. It draws its text
/// wrapped at words to its width from the top of its content, cut off at the bottom of its
/// bounds. Main thread only.
class UITextView : public UIScrollView {
public:
    UITextView();
    explicit UITextView(const CGRect& frame);

    /// Never none: "" until set, and again when set to none.
    const std::string& text() const;
    void setText(std::optional<std::string> text);
    /// Black by default; may be set to none.
    const std::shared_ptr<UIColor>& textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color);
    /// Natural by default.
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    /// The system font of 17 points by default; may be set to none.
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    /// UIKeyboardTypeDefault by default.
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type);

    /// True.
    bool canBecomeFirstResponder() const override;

protected:
    /// Adds "text" (text), "textColor" (object or none), "textAlignment" (signed), "font"
    /// (object or none) and "keyboardType" (signed).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    TextInputLayer& textLayer() const;

    std::shared_ptr<UIColor> textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    std::shared_ptr<UIFont> font_;
    UIKeyboardType keyboardType_ = UIKeyboardTypeDefault;
};
