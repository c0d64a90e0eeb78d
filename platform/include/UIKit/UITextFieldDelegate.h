#pragma once

#include "Foundation/NSRange.h"

#include <string>
#include <string_view>
#include <type_traits>

class UITextField;

/// What is told to, and asked of, the delegate of a text field. Every method is optional:
/// whoever calls one first asks respondsToSelector() with the method's selector, so a method
/// that is not implemented is told apart from one that answers with the default. A delegate
/// is an NSObject that derives from this interface too and answers respondsToSelector() as
/// that object; it implements a method by overriding it and names it in its
/// declaresSelector(), both of which deriving from UITextFieldDelegateObject does for it. A
/// text field never calls its delegate when its text is set in code. Main thread only.
class UITextFieldDelegate {
public:
    static constexpr std::string_view shouldClearSelector = "textFieldShouldClear:";
    static constexpr std::string_view shouldChangeCharactersSelector
        = "textField:shouldChangeCharactersInRange:replacementString:";
    static constexpr std::string_view didEndEditingSelector = "textFieldDidEndEditing:";

    virtual ~UITextFieldDelegate() = default;

    /// The answer of the NSObject the delegate is.
    virtual bool respondsToSelector(std::string_view selector) const = 0;

    /// "textFieldShouldClear:". Not implemented, it answers true.
    virtual bool textFieldShouldClear(UITextField& textField);
    /// "textField:shouldChangeCharactersInRange:replacementString:": may the text in range
    /// become replacementString? Not implemented, it answers true.
    virtual bool textField(UITextField& textField, NSRange range, const std::string& replacementString);
    /// "textFieldDidEndEditing:".
    virtual void textFieldDidEndEditing(UITextField& textField);

    /// Whether Delegate overrides the method of selector, read at compile time from its
    /// public members (another member of the same name does not count).
    template <typename Delegate> static bool isImplementedBy(std::string_view selector)
    {
        if (selector == shouldClearSelector) {
            if constexpr (requires { declaringClass(&Delegate::textFieldShouldClear); })
                return !std::is_same_v<decltype(declaringClass(&Delegate::textFieldShouldClear)),
                    UITextFieldDelegate*>;
        } else if (selector == shouldChangeCharactersSelector) {
            if constexpr (requires { declaringClass(&Delegate::textField); })
                return !std::is_same_v<decltype(declaringClass(&Delegate::textField)), UITextFieldDelegate*>;
        } else if (selector == didEndEditingSelector) {
            if constexpr (requires { declaringClass(&Delegate::textFieldDidEndEditing); })
                return !std::is_same_v<decltype(declaringClass(&Delegate::textFieldDidEndEditing)),
                    UITextFieldDelegate*>;
        }
        return false;
    }

private:
    // The class that declares a member with a delegate method's signature; only ever named
    // in decltype, to pick that member out of any others of the same name.
    template <typename Class> static Class* declaringClass(bool (Class::*)(UITextField&));
    template <typename Class>
    static Class* declaringClass(bool (Class::*)(UITextField&, NSRange, const std::string&));
    template <typename Class> static Class* declaringClass(void (Class::*)(UITextField&));
};
