#pragma once

#include "core/JSONObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The JSON writer's compact text of object with one more member, name, whose value is given as
// its text, valueText (taken as it is: the caller has made it as the writer would, within its
// nesting limit). So a big value written once as text is sent without a tree. None when the
// writer refuses object, when object is no object, or when it already has name. Any thread.
std::optional<std::string> objectTextWithMember(
    const JSONObject& object, const std::string& name, std::string_view valueText);

} // namespace velmora
