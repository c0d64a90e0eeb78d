#pragma once

#include "UIKit/NSTextAlignment.h"
#include "UIKit/UIControl.h"
#include "UIKit/UIKeyboardType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TextInputLayer;
class UIFont;
class UITextFieldDelegate;

/// The frame a text field draws around its text, with the platform's values.
enum class UITextBorderStyle : int {
    none = 0,
    line = 1,
    bezel = 2,
    roundedRect = 3,
};

/// A one-line editable text. Only code changes it here (there is no keyboard), and setting
/// any property calls no delegate method: the delegate is for whoever edits on the user's
/// behalf, who asks it first. It draws its text in one line, truncated with "…", or while
/// the text is empty its placeholder in grey; no border. Main thread only.
class UITextField : public UIControl {
public:
    UITextField();
    explicit UITextField(const CGRect& frame);

    /// Never none: "" until set, and again when set to none.
    const std::string& text() const;
    void setText(std::optional<std::string> text);
    /// Adds text at the end, where typing goes. The text grows in place, so typing a long text
    /// a character at a time costs no more per character as it grows. Calls no delegate.
    void insertText(std::string_view text);
    /// None by default.
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    /// UIKeyboardTypeDefault by default.
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type);
    /// None by default.
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(UITextBorderStyle style);
    /// Black by default; may be set to none.
    const std::shared_ptr<UIColor>& textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color);
    /// Natural by default.
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    /// The system font of 17 points by default; may be set to none.
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);

    /// Held weakly: none once the delegate is gone.
    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate);

    /// True.
    bool canBecomeFirstResponder() const override;

protected:
    /// A field whose text starts leadingRoom points in from its left edge, as a search bar's
    /// does after its icon.
    UITextField(const CGRect& frame, double leadingRoom);

    /// Adds "text" (text), "placeholder" (text or none), "keyboardType" (signed),
    /// "borderStyle" (signed), "textColor" (object or none), "textAlignment" (signed) and
    /// "font" (object or none).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    TextInputLayer& textLayer() const;
    void updateInsets();

    double leadingRoom_ = 0;
    std::optional<std::string> placeholder_;
    UIKeyboardType keyboardType_ = UIKeyboardTypeDefault;
    UITextBorderStyle borderStyle_ = UITextBorderStyle::none;
    std::shared_ptr<UIColor> textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    std::shared_ptr<UIFont> font_;
    std::weak_ptr<UITextFieldDelegate> delegate_;
};
