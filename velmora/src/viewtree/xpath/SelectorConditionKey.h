#pragma once

#include "core/RawValue.h"

#include <array>
#include <string_view>
#include <utility>

namespace velmora {

// The keys of a selectors object that state a condition on the element, in their order.
enum class SelectorConditionKey { text, position, video, size, color };

template <> struct RawValues<SelectorConditionKey> {
    static constexpr std::array<std::pair<SelectorConditionKey, std::string_view>, 5> table {{
        {SelectorConditionKey::text, "text"},
        {SelectorConditionKey::position, "position"},
        {SelectorConditionKey::video, "video"},
        {SelectorConditionKey::size, "size"},
        {SelectorConditionKey::color, "color"},
    }};
};

} // namespace velmora
