#pragma once

#include "core/JSONObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The request of a highlight command: the XPaths of the elements to update, remove, suggest and
// add. Decoded leniently: a part that does not decode is left without a value.
struct HighlightElementsModel {
    struct Element {
        std::map<std::string, std::string> selectors;
    };

    // Throws ModelDecodingError when json is not an object.
    static HighlightElementsModel decoded(const JSONObject& json);

    std::optional<std::int64_t> identifier;
    std::optional<std::vector<std::string>> update;
    std::optional<std::vector<std::string>> remove;
    std::optional<std::vector<std::string>> suggest;
    std::optional<std::vector<std::string>> add;
};

} // namespace velmora
