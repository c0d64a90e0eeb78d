#include "UIKit/UITextField.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIFont.h"
#include "UIKit/UITextFieldDelegate.h"

constexpr double defaultFontSize = 17;

UITextField::UITextField()
    : UITextField(CGRectZero)
{
}

UITextField::UITextField(const CGRect& frame)
    : UIControl(frame)
    , textColor_(UIColor::blackColor())
    , font_(UIFont::systemFontOfSize(defaultFontSize))
{
}

void UITextField::setText(std::optional<std::string> text)
{
    assertMainThread();
    text_ = std::move(text).value_or("");
}

void UITextField::insertText(std::string_view text)
{
    assertMainThread();
    text_.append(text);
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder)
{
    assertMainThread();
    placeholder_ = std::move(placeholder);
}

void UITextField::setKeyboardType(UIKeyboardType type)
{
    assertMainThread();
    keyboardType_ = type;
}

void UITextField::setBorderStyle(UITextBorderStyle style)
{
    assertMainThread();
    borderStyle_ = style;
}

void UITextField::setTextColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    textColor_ = std::move(color);
}

void UITextField::setTextAlignment(NSTextAlignment alignment)
{
    assertMainThread();
    textAlignment_ = alignment;
}

void UITextField::setFont(std::shared_ptr<UIFont> font)
{
    assertMainThread();
    font_ = std::move(font);
}

void UITextField::setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate)
{
    assertMainThread();
    delegate_ = delegate;
}

bool UITextField::canBecomeFirstResponder() const
{
    return true;
}

static const ObjCPropertyTable<UITextField>& textFieldProperties()
{
    static const ObjCPropertyTable<UITextField> table {
        {"text",
            [](const UITextField& field) {
                return ObjCValue::text(field.text());
            }},
        {"placeholder",
            [](const UITextField& field) {
                return field.placeholder() ? ObjCValue::text(*field.placeholder()) : ObjCValue();
            }},
        {"keyboardType",
            [](const UITextField& field) {
                return ObjCValue::signedInteger(field.keyboardType());
            }},
        {"borderStyle",
            [](const UITextField& field) {
                return ObjCValue::signedInteger(static_cast<int>(field.borderStyle()));
            }},
        {"textColor",
            [](const UITextField& field) {
                return ObjCValue::object(field.textColor());
            }},
        {"textAlignment",
            [](const UITextField& field) {
                return ObjCValue::signedInteger(static_cast<int>(field.textAlignment()));
            }},
        {"font",
            [](const UITextField& field) {
                return ObjCValue::object(field.font());
            }},
    };
    return table;
}

std::optional<ObjCValue> UITextField::readDeclaredKey(std::string_view key) const
{
    if (auto value = textFieldProperties().read(*this, key))
        return value;
    return UIControl::readDeclaredKey(key);
}

bool UITextField::declaresSelector(std::string_view selector) const
{
    return textFieldProperties().declares(selector) || UIControl::declaresSelector(selector);
}
