#pragma once

#include "UIKit/NSTextAlignment.h"
#include "UIKit/UIView.h"

#include <memory>
#include <optional>
#include <string>

class UIFont;

/// A view that shows a text in one font and colour.
///
/// It draws the text with Cairo's toy text API in a sans-serif face (bold for a bold font):
/// each line of the text (the parts between "\n", at most numberOfLines() of them) on its
/// own, aligned as textAlignment() says, the lines together centred vertically and clipped
/// to the bounds. A label of several lines (numberOfLines() other than 1) wraps its lines at
/// spaces to its width, up to numberOfLines() lines; there is no truncation mark.
///
/// Its intrinsic content size is a simple measure that is the same on every machine: each
/// character (code point) is half the point size wide and each line 1.2 times the point size
/// high, both rounded up to whole points; no text (none or "") measures zero. A label of
/// several lines measures its text wrapped at preferredMaxLayoutWidth() when that is above 0.
/// Main thread only.
class UILabel : public UIView {
public:
    UILabel();
    explicit UILabel(const CGRect& frame);

    /// None by default; "" is a text.
    const std::optional<std::string>& text() const { return text_; }
    void setText(std::optional<std::string> text);
    /// Never none: the system font of 17 points until set, and again when set to none.
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    /// Never none: black until set, and again when set to none.
    const std::shared_ptr<UIColor>& textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color);
    /// Natural by default.
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    /// 1 by default; 0 (or less) shows every line.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    /// The width a label of several lines wraps at when measured; 0 (the default) wraps nothing.
    double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(double width);
    /// True by default; a disabled label draws as an enabled one.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    CGSize intrinsicContentSize() const override;

protected:
    /// Adds "text" (text or none), "font" (object), "textColor" (object), "textAlignment"
    /// (signed) and "isEnabled" (bool).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    void updateLayer();
    void textLayoutChanged();

    std::optional<std::string> text_;
    std::shared_ptr<UIFont> font_;
    std::shared_ptr<UIColor> textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    int numberOfLines_ = 1;
    double preferredMaxLayoutWidth_ = 0;
    bool enabled_ = true;
};
