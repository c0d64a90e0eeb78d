#include "commands/JSONText.h"

namespace velmora {

std::string textOrEmpty(const JSONObject& object, const char* key)
{
    if (!object.is_object())
        return {};
    const auto entry = object.find(key);
    return entry != object.end() && entry->is_string() ? entry->get<std::string>() : std::string();
}

} // namespace velmora
