/*
 * A multi-line text view: a UIScrollView whose backing layer is a wrapping TextInputLayer. The
 * layer holds the string, and the font, colour and alignment fields mirror what was last pushed to
 * it. The setters assert the main thread, store first and push second; the keyboard type is stored
 * without a push. Keys and selectors that the static property table lacks fall through to
 * UIScrollView.
 */
#include "UIKit/UITextView.h"

#include "TextInputLayer.h"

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
    : UIScrollView(frame, std::make_shared<TextInputLayer>(TextInputLayer::Lines::wrapped))
    , textColor_(UIColor::blackColor())
    , font_(UIFont::systemFontOfSize(defaultFontSize))
{
    // The layer is not told of the fields' initial values until they are pushed here.
    textLayer().setFont(font_.get());
    textLayer().setTextColor(textColor_.get());
    textLayer().setAlignment(textAlignment_);
}

// The cast holds because both constructors end in creating a TextInputLayer for the base.
TextInputLayer& UITextView::textLayer() const
{
    return static_cast<TextInputLayer&>(*layer());
}

const std::string& UITextView::text() const
{
    return textLayer().text();
}

void UITextView::setText(std::optional<std::string> text)
{
    assertMainThread();
    // A missing text is stored as an empty one, so text() has a string to return in either case.
    textLayer().setText(std::move(text).value_or(""));
}

void UITextView::setTextColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    textColor_ = std::move(color);
    textLayer().setTextColor(textColor_.get());
}

void UITextView::setTextAlignment(NSTextAlignment alignment)
{
    assertMainThread();
    textAlignment_ = alignment;
    textLayer().setAlignment(alignment);
}

void UITextView::setFont(std::shared_ptr<UIFont> font)
{
    assertMainThread();
    font_ = std::move(font);
    // The layer gets a bare pointer to the object that font_ now owns; the argument is already
    // moved from.
    textLayer().setFont(font_.get());
}

void UITextView::setKeyboardType(UIKeyboardType type)
{
    assertMainThread();
    keyboardType_ = type;
}

// UIView answers false, so this override is what makes a text view eligible.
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
