#pragma once

#include "ObjC/NSObject.h"
#include "UIKit/UIDelegateObject.h"
#include "UIKit/UITextFieldDelegate.h"

/// The base of a text field delegate class Self whose respondsToSelector() names exactly the
/// delegate methods Self overrides (publicly), besides whatever Base answers:
///
///     class SearchScreen final
///         : public UITextFieldDelegateObject<SearchScreen, UIViewController> {
///     public:
///         bool textField(UITextField&, NSRange, const std::string&) override;
///     };
template <typename Self, typename Base = NSObject>
using UITextFieldDelegateObject = UIDelegateObject<UITextFieldDelegate, Self, Base>;
