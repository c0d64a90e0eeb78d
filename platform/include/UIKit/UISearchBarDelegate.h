#pragma once

#include "Foundation/NSRange.h"

#include <string>
#include <string_view>
#include <type_traits>

class UISearchBar;

/// What is told to, and asked of, the delegate of a search bar. Every method is optional and
/// told apart through respondsToSelector(), as for UITextFieldDelegate; deriving from
/// UISearchBarDelegateObject names the methods a delegate class overrides. A search bar
/// never calls its delegate when its text is set in code. Main thread only.
class UISearchBarDelegate {
public:
    static constexpr std::string_view shouldChangeTextSelector
        = "searchBar:shouldChangeTextInRange:replacementText:";
    static constexpr std::string_view textDidChangeSelector = "searchBar:textDidChange:";
    static constexpr std::string_view textDidEndEditingSelector = "searchBarTextDidEndEditing:";

    virtual ~UISearchBarDelegate() = default;

    /// The answer of the NSObject the delegate is.
    virtual bool respondsToSelector(std::string_view selector) const = 0;

    /// "searchBar:shouldChangeTextInRange:replacementText:": may the text in range become
    /// replacementText? Not implemented, it answers true.
    virtual bool searchBar(UISearchBar& searchBar, NSRange range, const std::string& replacementText);
    /// "searchBar:textDidChange:", with the bar's text.
    virtual void searchBarTextDidChange(UISearchBar& searchBar, const std::string& searchText);
    /// "searchBarTextDidEndEditing:".
    virtual void searchBarTextDidEndEditing(UISearchBar& searchBar);

    /// Whether Delegate overrides the method of selector, read at compile time from its
    /// public members (another member of the same name does not count).
    template <typename Delegate> static bool isImplementedBy(std::string_view selector)
    {
        if (selector == shouldChangeTextSelector) {
            if constexpr (requires { declaringClass(&Delegate::searchBar); })
                return !std::is_same_v<decltype(declaringClass(&Delegate::searchBar)), UISearchBarDelegate*>;
        } else if (selector == textDidChangeSelector) {
            if constexpr (requires { declaringClass(&Delegate::searchBarTextDidChange); })
                return !std::is_same_v<decltype(declaringClass(&Delegate::searchBarTextDidChange)),
                    UISearchBarDelegate*>;
        } else if (selector == textDidEndEditingSelector) {
            if constexpr (requires { declaringClass(&Delegate::searchBarTextDidEndEditing); })
                return !std::is_same_v<decltype(declaringClass(&Delegate::searchBarTextDidEndEditing)),
                    UISearchBarDelegate*>;
        }
        return false;
    }

private:
    // The class that declares a member with a delegate method's signature; only ever named
    // in decltype, to pick that member out of any others of the same name.
    template <typename Class>
    static Class* declaringClass(bool (Class::*)(UISearchBar&, NSRange, const std::string&));
    template <typename Class> static Class* declaringClass(void (Class::*)(UISearchBar&, const std::string&));
    template <typename Class> static Class* declaringClass(void (Class::*)(UISearchBar&));
};
