#pragma once

#include "UIKit/NSLineBreakMode.h"
#include "UIKit/NSTextAlignment.h"
#include "UIKit/UIView.h"

#include <memory>
#include <optional>
#include <string>

class UIFont;
class UILabelLayer;

/// A view that shows a text in one font and colour.
///
/// Its text is laid out by Pango in DejaVu Sans (bold for a bold font), the same on every
/// machine, and one layout serves to measure and to draw it. A label of several lines
/// (numberOfLines() other than 1) wraps its text at words to its width, up to numberOfLines()
/// lines; a label of one line does not wrap. Where text is left out, lineBreakMode() decides
/// what the last line shows: by default its end is replaced by "…". The lines are aligned as
/// textAlignment() says (natural: by the direction of each line's text), centred vertically
/// together and clipped to the bounds.
///
/// Its intrinsic content size is the size of its text so laid out, rounded up to whole
/// points; no text (none or "") measures zero. A label of several lines measures its text
/// wrapped at preferredMaxLayoutWidth() when that is above 0. Main thread only.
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
    /// byTruncatingTail by default.
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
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
    UILabelLayer& textLayer() const;

    std::optional<std::string> text_;
    std::shared_ptr<UIFont> font_;
    std::shared_ptr<UIColor> textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    int numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    double preferredMaxLayoutWidth_ = 0;
    bool enabled_ = true;
};
