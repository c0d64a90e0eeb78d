#include "viewtree/XMLElement+Dictionary.h"

#include <Foundation/NSString.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

enum class JSONTyping { number, integer, truthValue, text, leftOut };

static JSONTyping typing(XMLAttribute attribute)
{
    switch (attribute) {
    case XMLAttribute::alpha:
    case XMLAttribute::fontSize:
    case XMLAttribute::left:
    case XMLAttribute::top:
    case XMLAttribute::width:
    case XMLAttribute::height:
    case XMLAttribute::leftAbsolute:
    case XMLAttribute::topAbsolute:
        return JSONTyping::number;
    case XMLAttribute::segmentsCount:
    case XMLAttribute::tagInt:
    case XMLAttribute::flag:
    case XMLAttribute::videoPosition:
    case XMLAttribute::videoDuration:
        return JSONTyping::integer;
    case XMLAttribute::isFocused:
    case XMLAttribute::isOpaque:
    case XMLAttribute::isEnabled:
    case XMLAttribute::hasMetaData:
    case XMLAttribute::hasNavMarkers:
        return JSONTyping::truthValue;
    case XMLAttribute::isSuggested:
    case XMLAttribute::identifier:
    case XMLAttribute::reuseId:
    case XMLAttribute::keyboard:
    case XMLAttribute::xpath:
    case XMLAttribute::sceneTitle:
    case XMLAttribute::isPresentingView:
        return JSONTyping::leftOut;
    default:
        return JSONTyping::text;
    }
}

// A single-precision reading; beyond the float range it is the largest finite float of that
// sign, because the JSON writer refuses infinities.
static double floatNumber(const std::string& text)
{
    const float value = NSString::floatValue(text);
    if (std::isinf(value))
        return std::copysign(
            static_cast<double>(std::numeric_limits<float>::max()), static_cast<double>(value));
    return static_cast<double>(value);
}

std::vector<std::pair<XMLAttribute, std::string>> attributePairs(const XMLAttributeMap& attributes)
{
    std::vector<std::pair<XMLAttribute, std::string>> pairs;
    for (const auto& [name, value] : attributes)
        if (const auto attribute = fromRawValue<XMLAttribute>(name))
            pairs.emplace_back(*attribute, value);
    return pairs;
}

JSONObject typedAttributes(const XMLAttributeMap& attributes)
{
    auto typed = JSONObject::object();
    for (const auto& [attribute, text] : attributePairs(attributes)) {
        const std::string name(rawValue(attribute));
        switch (typing(attribute)) {
        case JSONTyping::number:
            typed[name] = floatNumber(text);
            break;
        case JSONTyping::integer:
            typed[name] = NSString::integerValue(text);
            break;
        case JSONTyping::truthValue:
            typed[name] = NSString::boolValue(text);
            break;
        case JSONTyping::text:
            typed[name] = text;
            break;
        case JSONTyping::leftOut:
            break;
        }
    }
    return typed;
}

JSONObject dictionaryRepresentation(const XMLElement& element)
{
    JSONObject node = JSONObject::object();
    node["nodeName"] = element.name();
    node["nodeType"] = 1;
    const auto& attributes = element.attributes();
    if (const auto identifier = attributes.find("_id"); identifier != attributes.end())
        node["_id"] = identifier->second;
    auto children = JSONObject::array();
    for (const auto& child : element.children())
        children.push_back(dictionaryRepresentation(*child));
    node["children"] = std::move(children);
    node["attributes"] = typedAttributes(attributes);
    return node;
}

} // namespace velmora
