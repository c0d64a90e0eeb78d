#pragma once

#include "ObjC/NSObject.h"

#include <string_view>

/// The base of a delegate class Self of one delegate protocol, whose respondsToSelector() names
/// exactly the methods of Protocol that Self overrides (publicly), besides whatever Base answers.
/// Base is the NSObject class the delegate otherwise is (a view controller, say); it may itself
/// be a delegate object of another protocol, for a class that serves several kinds of control.
/// Protocol offers isImplementedBy<Self>(selector). Use it through its aliases,
/// UITextFieldDelegateObject and UISearchBarDelegateObject.
template <typename Protocol, typename Self, typename Base = NSObject>
class UIDelegateObject : public Base, public Protocol {
public:
    using Base::Base;

    bool respondsToSelector(std::string_view selector) const override
    {
        return Base::respondsToSelector(selector);
    }

protected:
    bool declaresSelector(std::string_view selector) const override
    {
        return Protocol::template isImplementedBy<Self>(selector) || Base::declaresSelector(selector);
    }
};
