/*
 * Escapes a value as the XML text does and decodes the references again, which gives what a reader
 * would get without building or parsing a document.
 */
#include "viewtree/suggestions/ParsedAttributeValue.h"

#include "viewtree/build/XMLElement.h"

#include <optional>
#include <string_view>
#include <utility>

namespace velmora {

// The character a parser reads for a reference the escaping writes; none for another text.
static std::optional<char> referencedCharacter(std::string_view reference)
{
    static constexpr std::pair<std::string_view, char> references[] = {{"&amp;", '&'}, {"&quot;", '"'},
        {"&apos;", '\''}, {"&gt;", '>'}, {"&lt;", '<'}, {"&#9;", '\t'}, {"&#10;", '\n'}, {"&#13;", '\r'}};
    for (const auto& [text, character] : references)
        if (text == reference)
            return character;
    return std::nullopt;
}

// For a&b the escaped text is a&amp;b: "a" is copied, "&amp;" gives "&", and the next pass copies
// "b" and ends.
std::string parsedAttributeValue(const std::string& value)
{
    std::string escaped;
    appendEscapedAttributeValue(escaped, value);
    std::string parsed;
    parsed.reserve(escaped.size());
    std::size_t index = 0;
    while (index < escaped.size()) {
        const auto reference = escaped.find('&', index);
        // When no "&" is left, reference is npos and the count runs past the end, so append copies
        // just the remaining tail.
        parsed.append(escaped, index, reference - index);
        if (reference == std::string::npos)
            break;
        // The escaping writes "&" only to open a reference, which ";" ends.
        const auto end = escaped.find(';', reference);
        const auto text = std::string_view(escaped).substr(reference, end - reference + 1);
        if (const auto character = referencedCharacter(text))
            parsed += *character;
        else
            parsed += text;
        // Without a ";" the rest was taken as one text, so the loop must end; end + 1 would wrap
        // to 0 and start over.
        index = end == std::string::npos ? escaped.size() : end + 1;
    }
    return parsed;
}

} // namespace velmora
