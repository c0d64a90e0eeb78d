#include "commands/SuggestElementsModel.h"

#include "commands/ModelDecodingError.h"
#include "commands/StrictJSONValue.h"

namespace velmora {

namespace {

// The entry at key, none when absent or null.
const JSONObject* present(const JSONObject& json, const char* key)
{
    const auto entry = json.find(key);
    return entry == json.end() || entry->is_null() ? nullptr : &*entry;
}

[[noreturn]] void fail(const char* key)
{
    throw ModelDecodingError(std::string("getSuggestedElements: \"") + key + "\" has the wrong type");
}

} // namespace

SuggestElementsModel SuggestElementsModel::decoded(const JSONObject& json)
{
    if (!json.is_object())
        throw ModelDecodingError("getSuggestedElements: not an object");
    SuggestElementsModel model;
    if (const auto* uid = present(json, "uid")) {
        model.identifier = strictInteger(*uid);
        if (!model.identifier)
            fail("uid");
    }
    if (const auto* type = present(json, "type")) {
        if (!type->is_string())
            fail("type");
        model.type = type->get<std::string>();
    }
    if (const auto* withStructure = present(json, "withStructure")) {
        if (!withStructure->is_boolean())
            fail("withStructure");
        model.withStructure = withStructure->get<bool>();
    }
    return model;
}

} // namespace velmora
