#pragma once

#include "core/JSONObject.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// The request of "getSuggestedElements". Each key is optional and null counts as absent; a value
// of another type fails the whole decoding.
struct SuggestElementsModel {
    // Throws ModelDecodingError for a payload that is no object or has a key of the wrong type.
    static SuggestElementsModel decoded(const JSONObject& json);

    std::optional<std::int64_t> identifier;
    std::optional<std::string> type;
    std::optional<bool> withStructure;
};

} // namespace velmora
