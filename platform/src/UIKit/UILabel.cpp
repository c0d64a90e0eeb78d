/*
 * Keeps a label's text, font, colour and line settings and passes them as one UILabelText to its
 * UILabelLayer, which measures and draws. Setters that can change the measured size of the text go
 * through textLayoutChanged(); colour and alignment only update the layer.
 */
#include "UIKit/UILabel.h"

#include "UILabelLayer.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIFont.h"

constexpr double defaultFontSize = 17;

static std::shared_ptr<UIFont> defaultFont()
{
    return UIFont::systemFontOfSize(defaultFontSize);
}

UILabel::UILabel()
    : UILabel(CGRectZero)
{
}

UILabel::UILabel(const CGRect& frame)
    : UIView(frame, std::make_shared<UILabelLayer>())
    , font_(defaultFont())
    , textColor_(UIColor::blackColor())
{
    // Gives the new layer the default font and colour, which the initializers above have set by
    // now.
    updateLayer();
}

// Rebuilds the whole description from the fields on each call. It dereferences font_ and
// textColor_, so neither may be null; their setters see to that by putting the default in place of
// null.
void UILabel::updateLayer()
{
    UILabelText text;
    // The layer cannot tell a missing text from an empty one; only text_ keeps the difference.
    text.text = text_.value_or("");
    text.style = textStyleOf(*font_);
    // Set after textStyleOf(), whose result replaces the whole style and would overwrite these
    // two.
    text.style.numberOfLines = numberOfLines_;
    text.style.lineBreakMode = lineBreakMode_;
    text.color = textColor_->CGColor();
    text.alignment = textAlignment_;
    textLayer().setLabelText(std::move(text));
}

void UILabel::textLayoutChanged()
{
    // The layer comes first because intrinsicContentSize() measures with the layer's text, not the
    // label's fields.
    updateLayer();
    invalidateIntrinsicContentSize();
}

void UILabel::setText(std::optional<std::string> text)
{
    assertMainThread();
    text_ = std::move(text);
    textLayoutChanged();
}

void UILabel::setFont(std::shared_ptr<UIFont> font)
{
    assertMainThread();
    font_ = font ? std::move(font) : defaultFont();
    textLayoutChanged();
}

void UILabel::setTextColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    textColor_ = color ? std::move(color) : UIColor::blackColor();
    updateLayer();
}

void UILabel::setTextAlignment(NSTextAlignment alignment)
{
    assertMainThread();
    textAlignment_ = alignment;
    updateLayer();
}

void UILabel::setNumberOfLines(int lines)
{
    assertMainThread();
    numberOfLines_ = lines;
    textLayoutChanged();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode)
{
    assertMainThread();
    lineBreakMode_ = mode;
    textLayoutChanged();
}

void UILabel::setPreferredMaxLayoutWidth(double width)
{
    assertMainThread();
    // Setting the same width again leaves the intrinsic size valid. The layer needs no update in
    // either case, since this width serves measuring only and drawing wraps to the bounds.
    if (width == preferredMaxLayoutWidth_)
        return;
    preferredMaxLayoutWidth_ = width;
    invalidateIntrinsicContentSize();
}

void UILabel::setEnabled(bool enabled)
{
    assertMainThread();
    enabled_ = enabled;
}

UILabelLayer& UILabel::textLayer() const
{
    // Unchecked, as the constructor always gives the view a UILabelLayer.
    return static_cast<UILabelLayer&>(*layer());
}

CGSize UILabel::intrinsicContentSize() const
{
    // The preferred width counts only when the label is not limited to one line: with 200
    // preferred, two lines are measured with 200 and one line with 0.
    return textLayer().textSize(numberOfLines_ == 1 ? 0 : preferredMaxLayoutWidth_);
}

static const ObjCPropertyTable<UILabel>& labelProperties()
{
    static const ObjCPropertyTable<UILabel> table {
        {"text",
            [](const UILabel& label) {
                // A missing text reads as an empty ObjCValue, not as an empty string.
                return label.text() ? ObjCValue::text(*label.text()) : ObjCValue();
            }},
        {"font",
            [](const UILabel& label) {
                return ObjCValue::object(label.font());
            }},
        {"textColor",
            [](const UILabel& label) {
                return ObjCValue::object(label.textColor());
            }},
        {"textAlignment",
            [](const UILabel& label) {
                return ObjCValue::signedInteger(static_cast<int>(label.textAlignment()));
            }},
        {"isEnabled",
            [](const UILabel& label) {
                return ObjCValue::boolean(label.isEnabled());
            }},
    };
    return table;
}

std::optional<ObjCValue> UILabel::readDeclaredKey(std::string_view key) const
{
    if (auto value = labelProperties().read(*this, key))
        return value;
    return UIView::readDeclaredKey(key);
}

bool UILabel::declaresSelector(std::string_view selector) const
{
    return labelProperties().declares(selector) || UIView::declaresSelector(selector);
}
