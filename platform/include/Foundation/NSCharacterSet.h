#pragma once

#include <string_view>
#include <vector>

/// A set of Unicode code points, for trimming and skipping text. A value; any thread.
class NSCharacterSet {
public:
    /// The space separators of Unicode (category Zs) and the tab; line breaks are not in it.
    static const NSCharacterSet& whitespaceCharacterSet();
    /// whitespaceCharacterSet() with the line breaks: LF, VT, FF, CR, U+0085, U+2028, U+2029.
    static const NSCharacterSet& whitespaceAndNewlineCharacterSet();
    /// The code points of a UTF-8 text, such as "[]"; bytes that are not UTF-8 are left out.
    static NSCharacterSet characterSetWithCharactersInString(std::string_view characters);

    bool characterIsMember(char32_t character) const;

private:
    explicit NSCharacterSet(std::vector<char32_t> members);

    std::vector<char32_t> members_; // sorted, without repeats
};
