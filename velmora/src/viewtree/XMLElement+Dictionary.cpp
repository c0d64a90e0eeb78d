#include "viewtree/XMLElement+Dictionary.h"

#include <Foundation/NSString.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

constexpr std::string_view identifierName = "_id";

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

// Names outside the vocabulary are left out, as are the agent's own attributes. A structure of
// many elements looks up each of their names: one hash look-up each.
static JSONTyping typingOfName(std::string_view name)
{
    static const std::unordered_map<std::string_view, JSONTyping> typings = [] {
        std::unordered_map<std::string_view, JSONTyping> byName;
        for (const auto& [attribute, attributeName] : RawValues<XMLAttribute>::table)
            byName.emplace(attributeName, typing(attribute));
        return byName;
    }();
    const auto found = typings.find(name);
    return found != typings.end() ? found->second : JSONTyping::leftOut;
}

static JSONObject typedValue(JSONTyping typing, const std::string& text)
{
    switch (typing) {
    case JSONTyping::number:
        return floatNumber(text);
    case JSONTyping::integer:
        return NSString::integerValue(text);
    case JSONTyping::truthValue:
        return NSString::boolValue(text);
    case JSONTyping::text:
    case JSONTyping::leftOut:
        break;
    }
    return text;
}

std::vector<std::pair<XMLAttribute, std::string>> attributePairs(const XMLAttributeMap& attributes)
{
    std::vector<std::pair<XMLAttribute, std::string>> pairs;
    for (const auto& [name, value] : attributes)
        if (const auto attribute = fromRawValue<XMLAttribute>(name))
            pairs.emplace_back(*attribute, value);
    return pairs;
}

// The "attributes" object; with identifier given, that is set to the "_id" value met on the way,
// so that a structure of many elements reads each element's map once.
static JSONObject typedAttributes(const XMLAttributeMap& attributes, const std::string** identifier)
{
    // Both maps order their names alike, so each entry goes in at the end.
    JSONObject typed(JSONObject::value_t::object);
    auto& entries = typed.get_ref<JSONObject::object_t&>();
    for (const auto& [name, text] : attributes) {
        if (const auto typing = typingOfName(name); typing != JSONTyping::leftOut)
            entries.emplace_hint(entries.end(), name, typedValue(typing, text));
        else if (identifier && name == identifierName)
            *identifier = &text;
    }
    return typed;
}

JSONObject typedAttributes(const XMLAttributeMap& attributes)
{
    return typedAttributes(attributes, nullptr);
}

JSONObject dictionaryRepresentation(const XMLElement& element)
{
    JSONObject children(JSONObject::value_t::array);
    auto& list = children.get_ref<JSONObject::array_t&>();
    list.reserve(element.children().size());
    for (const auto& child : element.children())
        list.push_back(dictionaryRepresentation(*child));

    // The fields in their names' order: "_id", "attributes", "children", "nodeName", "nodeType".
    const std::string* identifier = nullptr;
    auto attributes = typedAttributes(element.attributes(), &identifier);
    JSONObject node(JSONObject::value_t::object);
    auto& fields = node.get_ref<JSONObject::object_t&>();
    if (identifier)
        fields.emplace_hint(fields.end(), identifierName, *identifier);
    fields.emplace_hint(fields.end(), "attributes", std::move(attributes));
    fields.emplace_hint(fields.end(), "children", std::move(children));
    fields.emplace_hint(fields.end(), "nodeName", element.name());
    fields.emplace_hint(fields.end(), "nodeType", 1);
    return node;
}

} // namespace velmora
