#include "commands/UserPerceivedCharacters.h"

#include <Foundation/NSRegularExpression.h>

namespace velmora {

std::vector<std::string> userPerceivedCharacters(std::string_view text)
{
    static const auto cluster = [] {
        std::string error;
        return NSRegularExpression::regularExpressionWithPattern(
            "\\X", NSRegularExpressionOptions::none, error);
    }();
    std::vector<std::string> characters;
    if (!cluster)
        return characters;
    for (const auto& match : cluster->matchesInString(text))
        characters.emplace_back(text.substr(match.range.location, match.range.length));
    return characters;
}

} // namespace velmora
