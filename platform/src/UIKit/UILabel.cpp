#include "UIKit/UILabel.h"

#include "Foundation/UTF8.h"
#include "LabelTextLayout.h"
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

// Cairo refuses text that is not UTF-8, and would stop drawing altogether: bad bytes are
// drawn as U+FFFD.
static std::string drawableText(std::string_view text)
{
    if (isValidUTF8(text))
        return std::string(text);
    std::string drawable;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const auto codePoint = decodeUTF8(text, offset)) {
            appendUTF8(drawable, codePoint->value);
            offset += codePoint->length;
        } else {
            appendUTF8(drawable, U'\uFFFD');
            ++offset;
        }
    }
    return drawable;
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
    updateLayer();
}

void UILabel::updateLayer()
{
    UILabelText text;
    text.text = drawableText(text_.value_or(""));
    text.pointSize = font_->pointSize();
    text.bold = (font_->fontDescriptor().symbolicTraits() & UIFontDescriptorTraitBold) != 0;
    text.color = textColor_->CGColor();
    text.alignment = textAlignment_;
    text.numberOfLines = numberOfLines_;
    std::static_pointer_cast<UILabelLayer>(layer())->setLabelText(std::move(text));
}

void UILabel::textLayoutChanged()
{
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

void UILabel::setPreferredMaxLayoutWidth(double width)
{
    assertMainThread();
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

CGSize UILabel::intrinsicContentSize() const
{
    return labelTextSize(text_.value_or(""), numberOfLines_, font_->pointSize(), preferredMaxLayoutWidth_);
}

static const ObjCPropertyTable<UILabel>& labelProperties()
{
    static const ObjCPropertyTable<UILabel> table {
        {"text",
            [](const UILabel& label) {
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
