#pragma once

#include "ObjC/NSObject.h"
#include "UIKit/UIDelegateObject.h"
#include "UIKit/UISearchBarDelegate.h"

/// The base of a search bar delegate class Self whose respondsToSelector() names exactly the
/// delegate methods Self overrides (publicly), besides whatever Base answers. A class that serves
/// both kinds of control derives from
/// UISearchBarDelegateObject<Self, UITextFieldDelegateObject<Self, Base>>.
template <typename Self, typename Base = NSObject>
using UISearchBarDelegateObject = UIDelegateObject<UISearchBarDelegate, Self, Base>;
