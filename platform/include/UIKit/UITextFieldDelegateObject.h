#pragma once

#include "ObjC/NSObject.h"
#include "UIKit/UITextFieldDelegate.h"

#include <string_view>

/// The base of a text field delegate class Self whose respondsToSelector() names exactly the
/// delegate methods Self overrides (publicly), besides whatever Base answers. Base is the
/// NSObject class the delegate otherwise is (a view controller, say); it may itself be a
/// delegate object of another kind, for a class that serves several controls:
///
///     class SearchScreen final
///         : public UITextFieldDelegateObject<SearchScreen, UIViewController> {
///     public:
///         bool textField(UITextField&, NSRange, const std::string&) override;
///     };
template <typename Self, typename Base = NSObject>
class UITextFieldDelegateObject : public Base, public UITextFieldDelegate {
public:
    using Base::Base;

    bool respondsToSelector(std::string_view selector) const override
    {
        return Base::respondsToSelector(selector);
    }

protected:
    bool declaresSelector(std::string_view selector) const override
    {
        return UITextFieldDelegate::isImplementedBy<Self>(selector) || Base::declaresSelector(selector);
    }
};
