/*
 * Keeps a set of code points as a sorted vector without duplicates, so that a membership test is a
 * binary search. The constructor establishes that order, and the shared whitespace sets and the
 * sets built from UTF-8 text both go through it. A new way to fill members_ has to keep the same
 * order.
 */
#include "Foundation/NSCharacterSet.h"

#include "Foundation/NoDestructor.h"
#include "Foundation/UTF8.h"

#include <algorithm>
#include <utility>

// Unicode's space separators (Zs), then the tab.
static constexpr char32_t whitespace[] = {
    U'\u0020',
    U'\u00A0',
    U'\u1680',
    U'\u2000',
    U'\u2001',
    U'\u2002',
    U'\u2003',
    U'\u2004',
    U'\u2005',
    U'\u2006',
    U'\u2007',
    U'\u2008',
    U'\u2009',
    U'\u200A',
    U'\u202F',
    U'\u205F',
    U'\u3000',
    U'\t',
};
static constexpr char32_t newlines[] = {U'\n', U'\v', U'\f', U'\r', U'\u0085', U'\u2028', U'\u2029'};

NSCharacterSet::NSCharacterSet(std::vector<char32_t> members)
    : members_(std::move(members))
{
    // unique() drops only equal neighbours and binary_search() needs ascending order, so the sort
    // comes first.
    std::sort(members_.begin(), members_.end());
    members_.erase(std::unique(members_.begin(), members_.end()), members_.end());
}

const NSCharacterSet& NSCharacterSet::whitespaceCharacterSet()
{
    // Built on the first call; the language makes that initialization safe when threads race for
    // it.
    static const NoDestructor<NSCharacterSet> set {
        NSCharacterSet(std::vector<char32_t>(std::begin(whitespace), std::end(whitespace)))};
    return set.get();
}

const NSCharacterSet& NSCharacterSet::whitespaceAndNewlineCharacterSet()
{
    static const NoDestructor<NSCharacterSet> set {[] {
        std::vector<char32_t> members(std::begin(whitespace), std::end(whitespace));
        members.insert(members.end(), std::begin(newlines), std::end(newlines));
        return NSCharacterSet(std::move(members));
    }()};
    return set.get();
}

NSCharacterSet NSCharacterSet::characterSetWithCharactersInString(std::string_view characters)
{
    std::vector<char32_t> members;
    std::size_t offset = 0;
    while (offset < characters.size()) {
        const auto codePoint = decodeUTF8(characters, offset);
        // A byte that starts no valid sequence is passed over alone, so "a\xFFb" gives the members
        // a and b.
        if (!codePoint) {
            ++offset;
            continue;
        }
        members.push_back(codePoint->value);
        offset += codePoint->length;
    }
    return NSCharacterSet(std::move(members));
}

bool NSCharacterSet::characterIsMember(char32_t character) const
{
    return std::binary_search(members_.begin(), members_.end(), character);
}
