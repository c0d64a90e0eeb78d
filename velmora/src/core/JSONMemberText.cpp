#include "core/JSONMemberText.h"

#include <Foundation/JSONValueText.h>
#include <Foundation/NSJSONSerialization.h>

namespace velmora {

std::optional<std::string> objectTextWithMember(
    const JSONObject& object, const std::string& name, std::string_view valueText)
{
    if (!object.is_object() || object.contains(name))
        return std::nullopt;
    std::string nameText;
    if (!appendJSONString(nameText, name))
        return std::nullopt;
    std::string text;
    text.reserve(valueText.size() + 128);
    text += '{';
    bool isPlaced = false;
    const auto placeMember = [&] {
        if (text.size() > 1)
            text += ',';
        text += nameText;
        text += ':';
        isPlaced = true;
        text += valueText;
    };
    // The members in the object's key order, each written by the writer itself as the only
    // member of an object (its text, braces off, is the member's text in the whole).
    for (const auto& [key, value] : object.get_ref<const JSONObject::object_t&>()) {
        if (!isPlaced && name < key)
            placeMember();
        JSONObject single(JSONObject::value_t::object);
        single[key] = value;
        const auto member = NSJSONSerialization::dataWithJSONObject(single);
        if (!member)
            return std::nullopt;
        if (text.size() > 1)
            text += ',';
        text.append(*member, 1, member->size() - 2);
    }
    if (!isPlaced)
        placeMember();
    text += '}';
    return text;
}

} // namespace velmora
