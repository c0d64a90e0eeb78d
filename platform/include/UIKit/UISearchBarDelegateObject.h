#pragma once

#include "ObjC/NSObject.h"
#include "UIKit/UISearchBarDelegate.h"

#include <string_view>

/// The base of a search bar delegate class Self whose respondsToSelector() names exactly the
/// delegate methods Self overrides (publicly), besides whatever Base answers; see
/// UITextFieldDelegateObject. A class that serves both kinds of control derives from
/// UISearchBarDelegateObject<Self, UITextFieldDelegateObject<Self, Base>>.
template <typename Self, typename Base = NSObject>
class UISearchBarDelegateObject : public Base, public UISearchBarDelegate {
public:
    using Base::Base;

    bool respondsToSelector(std::string_view selector) const override
    {
        return Base::respondsToSelector(selector);
    }

protected:
    bool declaresSelector(std::string_view selector) const override
    {
        return UISearchBarDelegate::isImplementedBy<Self>(selector) || Base::declaresSelector(selector);
    }
};
