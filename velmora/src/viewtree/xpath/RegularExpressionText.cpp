/*
 * Cuts and extracts text by match ranges, clamped so that one reaching past the end shortens the
 * result instead of making substr throw.
 */
#include "viewtree/xpath/RegularExpressionText.h"

#include <Foundation/NSCharacterSet.h>
#include <Foundation/NSRegularExpression.h>
#include <Foundation/NSString.h>

#include <algorithm>

namespace velmora {

std::vector<std::string> splitText(std::string_view text, const NSRegularExpression& separator)
{
    return splitText(text, separator.matchesInString(text));
}

std::vector<std::string> splitText(std::string_view text, const std::vector<NSTextCheckingResult>& matches)
{
    std::vector<std::string> pieces;
    if (matches.empty())
        return pieces;
    std::size_t start = 0;
    for (const auto& match : matches) {
        // For "a, b" with a match at 1 of length 2, the first piece is "a", start moves to 3, and
        // the last piece is "b".
        const std::size_t end = std::clamp(match.range.location, start, text.size());
        pieces.emplace_back(text.substr(start, end - start));
        // The length is capped before the addition, so a huge one cannot overflow.
        start = std::min(end + std::min(match.range.length, text.size() - end), text.size());
    }
    // Empty when the text ends in a match; substr accepts a start equal to the size.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string matchedText(const NSTextCheckingResult& match, std::string_view text)
{
    const std::size_t start = std::min(match.range.location, text.size());
    const std::size_t length = std::min(match.range.length, text.size() - start);
    return NSString::stringByTrimmingCharactersInSet(
        text.substr(start, length), NSCharacterSet::whitespaceCharacterSet());
}

} // namespace velmora
