/*
 * A one-line text control that works on a TextInputLayer made in its constructor. The text is held
 * by that layer, while colour, font, alignment, placeholder and border style are kept in fields
 * and passed on to the layer by their setters, the border style as insets. The setters assert the
 * main thread. Key reads and selector checks look in a static property table first and then in
 * UIControl.
 */
#include "UIKit/UITextField.h"

#include "TextInputLayer.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIFont.h"
#include "UIKit/UITextFieldDelegate.h"

#include <algorithm>

constexpr double defaultFontSize = 17;
// How far in from a border the text starts and ends.
constexpr double borderInset = 16;

UITextField::UITextField()
    : UITextField(CGRectZero)
{
}

UITextField::UITextField(const CGRect& frame)
    : UITextField(frame, 0)
{
}

UITextField::UITextField(const CGRect& frame, double leadingRoom)
    : UIControl(frame, std::make_shared<TextInputLayer>(TextInputLayer::Lines::one))
    , leadingRoom_(leadingRoom)
    , textColor_(UIColor::blackColor())
    , font_(UIFont::systemFontOfSize(defaultFontSize))
{
    // The setters push a value only when they are called, so the defaults are handed to the new
    // layer here.
    updateInsets();
    textLayer().setFont(font_.get());
    textLayer().setTextColor(textColor_.get());
    textLayer().setAlignment(textAlignment_);
}

// The unchecked cast relies on the constructor having given the base a TextInputLayer.
TextInputLayer& UITextField::textLayer() const
{
    return static_cast<TextInputLayer&>(*layer());
}

void UITextField::updateInsets()
{
    // On the leading side the wider claim wins, the two are not added: with a border, a leading
    // room of 30 gives insets of 30 and 16, and a room of 10 gives 16 and 16.
    const double inset = borderStyle_ == UITextBorderStyle::none ? 0 : borderInset;
    textLayer().setInsets(std::max(inset, leadingRoom_), inset);
}

const std::string& UITextField::text() const
{
    return textLayer().text();
}

void UITextField::setText(std::optional<std::string> text)
{
    assertMainThread();
    // No text and empty text become the same here: text() returns an empty string for both.
    textLayer().setText(std::move(text).value_or(""));
}

void UITextField::insertText(std::string_view text)
{
    assertMainThread();
    textLayer().appendText(text);
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder)
{
    assertMainThread();
    // The layer takes an empty string for a missing placeholder, while placeholder_ keeps the
    // difference. The layer's copy is made before the move empties the argument.
    textLayer().setPlaceholder(placeholder.value_or(""));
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
    updateInsets();
}

void UITextField::setTextColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    textColor_ = std::move(color);
    // Read from the field, because the argument has been moved from. The field also holds the
    // ownership that the raw pointer lacks.
    textLayer().setTextColor(textColor_.get());
}

void UITextField::setTextAlignment(NSTextAlignment alignment)
{
    assertMainThread();
    textAlignment_ = alignment;
    textLayer().setAlignment(alignment);
}

void UITextField::setFont(std::shared_ptr<UIFont> font)
{
    assertMainThread();
    font_ = std::move(font);
    textLayer().setFont(font_.get());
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
                // A missing placeholder reads as an empty ObjCValue, an empty string as a text.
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
