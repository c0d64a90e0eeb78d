#pragma once

#include "QuartzCore/CGRect.h"

#include <string_view>
#include <variant>

class ObjCValue;
class UIView;

/// The implementations a selector of UIView's method table may have, one kind per
/// signature: no argument ("didMoveToWindow"), one rectangle ("setFrame:", "setBounds:"),
/// a key ("valueForUndefinedKey:"). Plain function pointers, so that a call through the
/// table costs one atomic load.
using UIViewVoidImplementation = void (*)(UIView& self);
using UIViewRectImplementation = void (*)(UIView& self, CGRect rect);
using UIViewUndefinedKeyImplementation = ObjCValue (*)(const UIView& self, std::string_view key);

using UIViewImplementation
    = std::variant<UIViewVoidImplementation, UIViewRectImplementation, UIViewUndefinedKeyImplementation>;
