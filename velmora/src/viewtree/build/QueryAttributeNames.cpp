#include "viewtree/build/QueryAttributeNames.h"

#include "viewtree/attributes/XMLAttributeLists.h"
#include "viewtree/xpath/RegularExpressionText.h"

#include <Foundation/NSRegularExpression.h>

#include <memory>

namespace velmora {

static const NSRegularExpression* attributeNameExpression()
{
    static const auto expression = [] {
        std::string errorDescription;
        return NSRegularExpression::regularExpressionWithPattern(
            "(?<=@).*?(?=[,<=>!\\])\\s!])", NSRegularExpressionOptions::caseInsensitive, errorDescription);
    }();
    return expression.get();
}

static bool isXMLNameCharacter(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
        || byte == '_' || byte == '-' || byte == '.' || byte == ':' || byte >= 0x80;
}

std::set<std::string> queryAttributeNames(std::string_view query)
{
    std::set<std::string> names;
    if (const auto* expression = attributeNameExpression())
        for (const auto& match : expression->matchesInString(query))
            names.insert(matchedText(match, query));
    for (auto at = query.find('@'); at != std::string_view::npos; at = query.find('@', at + 1)) {
        const auto start = at + 1;
        if (start < query.size() && query[start] == '*') {
            names.insert("*");
            continue;
        }
        auto end = start;
        while (end < query.size() && isXMLNameCharacter(query[end]))
            ++end;
        if (end > start)
            names.emplace(query.substr(start, end - start));
    }
    return names;
}

std::vector<XMLAttribute> xmlAttributes(const std::set<std::string>& names)
{
    std::vector<XMLAttribute> attributes;
    for (const auto& name : names)
        if (const auto attribute = fromRawValue<XMLAttribute>(name))
            attributes.push_back(*attribute);
    return attributes;
}

std::vector<XMLAttribute> selectorAttributeList(std::string_view query)
{
    const auto names = queryAttributeNames(query);
    std::vector<XMLAttribute> attributes;
    if (names.count("*")) {
        for (const auto attribute : viewAttributes)
            if (attribute != XMLAttribute::imageHash)
                attributes.push_back(attribute);
    } else {
        attributes = xmlAttributes(names);
    }
    attributes.push_back(XMLAttribute::identifier);
    return attributes;
}

} // namespace velmora
