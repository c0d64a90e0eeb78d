#include "UIKit/UISearchBar.h"

#include "FillingSubview.h"
#include "UISearchBarTextField.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "UIKit/UIColor.h"
#include "UIKit/UISearchBarDelegate.h"

UISearchBar::UISearchBar()
    : UISearchBar(CGRectZero)
{
}

UISearchBar::UISearchBar(const CGRect& frame)
    : UIView(frame)
    , textField_(std::make_shared<UISearchBarTextField>(CGRect {CGPointZero, frame.size}))
{
}

const std::shared_ptr<UITextField>& UISearchBar::searchTextField()
{
    assertMainThread();
    attachFillingSubview(*this, textField_, 0);
    return textField_;
}

const std::string& UISearchBar::text() const
{
    return textField_->text();
}

void UISearchBar::setText(std::optional<std::string> text)
{
    assertMainThread();
    attachFillingSubview(*this, textField_, 0);
    textField_->setText(std::move(text));
}

const std::optional<std::string>& UISearchBar::placeholder() const
{
    return textField_->placeholder();
}

void UISearchBar::setPlaceholder(std::optional<std::string> placeholder)
{
    assertMainThread();
    attachFillingSubview(*this, textField_, 0);
    textField_->setPlaceholder(std::move(placeholder));
}

void UISearchBar::setKeyboardType(UIKeyboardType type)
{
    assertMainThread();
    keyboardType_ = type;
    textField_->setKeyboardType(type);
}

void UISearchBar::setBarTintColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    barTintColor_ = std::move(color);
}

void UISearchBar::setDelegate(const std::shared_ptr<UISearchBarDelegate>& delegate)
{
    assertMainThread();
    delegate_ = delegate;
}

bool UISearchBar::canBecomeFirstResponder() const
{
    return true;
}

void UISearchBar::didMoveToWindow()
{
    UIView::didMoveToWindow();
    if (window())
        attachFillingSubview(*this, textField_, 0);
}

void UISearchBar::layoutSubviews()
{
    UIView::layoutSubviews();
    fillWithSubview(*this, textField_, 0);
}

static const ObjCPropertyTable<UISearchBar>& searchBarProperties()
{
    static const ObjCPropertyTable<UISearchBar> table {
        {"text",
            [](const UISearchBar& bar) {
                return ObjCValue::text(bar.text());
            }},
        {"placeholder",
            [](const UISearchBar& bar) {
                return bar.placeholder() ? ObjCValue::text(*bar.placeholder()) : ObjCValue();
            }},
        {"barTintColor",
            [](const UISearchBar& bar) {
                return ObjCValue::object(bar.barTintColor());
            }},
        {"keyboardType",
            [](const UISearchBar& bar) {
                return ObjCValue::signedInteger(bar.keyboardType());
            }},
    };
    return table;
}

std::optional<ObjCValue> UISearchBar::readDeclaredKey(std::string_view key) const
{
    if (auto value = searchBarProperties().read(*this, key))
        return value;
    return UIView::readDeclaredKey(key);
}

bool UISearchBar::declaresSelector(std::string_view selector) const
{
    return searchBarProperties().declares(selector) || UIView::declaresSelector(selector);
}
