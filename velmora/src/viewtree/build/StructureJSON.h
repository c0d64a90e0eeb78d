#pragma once

#include "core/JSONObject.h"

#include <optional>
#include <string>

namespace velmora {

// A view tree's structure as its reply and its dump hold it: the list [node object]. Made as the
// JSON writer's text of that list, straight from the views; when the views hold a value the
// writer refuses, the node object itself instead, whose writing then fails as it always did.
struct StructureJSON {
    // [{}]: what is sent when no tree was built.
    static StructureJSON emptyObject() { return {"[{}]", std::nullopt}; }

    // The list's text; empty when node is given.
    std::string listText;
    std::optional<JSONObject> node;
};

} // namespace velmora
