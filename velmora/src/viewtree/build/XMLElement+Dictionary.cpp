#include "viewtree/build/XMLElement+Dictionary.h"

#include "viewtree/build/AttributeTyping.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

constexpr std::string_view identifierName = "_id";

static JSONObject jsonValue(const StructureValue& value)
{
    return std::visit(
        [](const auto& typed) -> JSONObject {
            if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, std::string_view>)
                return std::string(typed);
            else
                return typed;
        },
        value);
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
        if (const auto typing = attributeTyping(name); typing != AttributeTyping::leftOut)
            entries.emplace_hint(entries.end(), name, jsonValue(structureValue(typing, text)));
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
