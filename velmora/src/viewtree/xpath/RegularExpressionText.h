#pragma once

#include <Foundation/NSTextCheckingResult.h>

#include <string>
#include <string_view>
#include <vector>

class NSRegularExpression;

namespace velmora {

// Text routines over regular-expression matches. Pure functions, any thread.

// text cut at every match of separator, the matches dropped: n + 1 pieces for n matches (pieces
// may be empty); an empty list when nothing matches.
std::vector<std::string> splitText(std::string_view text, const NSRegularExpression& separator);

// text cut at the given matches, which are in order and do not overlap; an empty list for none.
std::vector<std::string> splitText(std::string_view text, const std::vector<NSTextCheckingResult>& matches);

// The part of text that match covers (cut at the end of text), trimmed of blanks; line breaks
// stay.
std::string matchedText(const NSTextCheckingResult& match, std::string_view text);

} // namespace velmora
