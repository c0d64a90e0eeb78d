#include "core/commands/DeviceStatusWebModel.h"

#include "core/JSONObject.h"

#include <Foundation/NSJSONSerialization.h>

namespace velmora {

// A key that is absent or null leaves the field empty; a value of another kind fails.
template <typename T>
static bool decodeOptional(const JSONObject& object, const char* key, std::optional<T>& field)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean())
            return false;
    } else {
        if (!found->is_string())
            return false;
    }
    field = found->get<T>();
    return true;
}

std::optional<DeviceStatusWebModel> DeviceStatusWebModel::decode(std::string_view data)
{
    const auto json = NSJSONSerialization::JSONObjectWithData(data);
    if (!json || !json->is_object())
        return std::nullopt;
    DeviceStatusWebModel model;
    const auto type = json->find("type");
    if (type == json->end() || !type->is_string())
        return std::nullopt;
    const auto option = fromRawValue<DeviceStatusOption>(type->get_ref<const std::string&>());
    if (!option)
        return std::nullopt;
    model.type = *option;
    if (!decodeOptional(*json, "hasPlannedTests", model.hasPlannedTests)
        || !decodeOptional(*json, "serverName", model.serverName)
        || !decodeOptional(*json, "isRunningTest", model.isRunningTest))
        return std::nullopt;
    return model;
}

} // namespace velmora
