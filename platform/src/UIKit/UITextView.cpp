#include "UIKit/UITextView.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIFont.h"

constexpr double defaultFontSize = 17;

UITextView::UITextView()
    : UITextView(CGRectZero)
{
}

UITextView::UITextView(const CGRect& frame)
    : UIScrollView(frame)
    , textColor_(UIColor::blackColor())
    , font_(UIFont::systemFontOfSize(defaultFontSize))
{
}

void UITextView::setText(std::optional<std::string> text)
{
    assertMainThread();
    text_ = std::move(text).value_or("");
}

void UITextView::setTextColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    textColor_ = std::move(color);
}

void UITextView::setTextAlignment(NSTextAlignment alignment)
{
    assertMainThread();
    textAlignment_ = alignment;
}

void UITextView::setFont(std::shared_ptr<UIFont> font)
{
    assertMainThread();
    font_ = std::move(font);
}

void UITextView::setKeyboardType(UIKeyboardType type)
{
    assertMainThread();
    keyboardType_ = type;
}

bool UITextView::canBecomeFirstResponder() const
{
    return true;
}

static const ObjCPropertyTable<UITextView>& textViewProperties()
{
    static const ObjCPropertyTable<UITextView> table {
        {"text",
            [](const UITextView& view) {
                return ObjCValue::text(view.text());
            }},
        {"textColor",
            [](const UITextView& view) {
                return ObjCValue::object(view.textColor());
            }},
        {"textAlignment",
            [](const UITextView& view) {
                return ObjCValue::signedInteger(static_cast<int>(view.textAlignment()));
            }},
        {"font",
            [](const UITextView& view) {
                return ObjCValue::object(view.font());
            }},
        {"keyboardType",
            [](const UITextView& view) {
                return ObjCValue::signedInteger(view.keyboardType());
            }},
    };
    return table;
}

std::optional<ObjCValue> UITextView::readDeclaredKey(std::string_view key) const
{
    if (auto value = textViewProperties().read(*this, key))
        return value;
    return UIScrollView::readDeclaredKey(key);
}

bool UITextView::declaresSelector(std::string_view selector) const
{
    return textViewProperties().declares(selector) || UIScrollView::declaresSelector(selector);
}
