#pragma once

#include "core/RawValue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace velmora {

// The "flag" of an element: whether it shows video. The text is the decimal raw value.
enum class ElementType : std::int64_t {
    element = 32,
    video = 96,
};

template <> struct RawValues<ElementType> {
    static constexpr std::array<std::pair<ElementType, std::string_view>, 2> table {{
        {ElementType::element, "32"},
        {ElementType::video, "96"},
    }};
};

// The case with that raw value; none for any other number.
constexpr std::optional<ElementType> elementType(std::int64_t rawValue)
{
    for (const auto& [type, text] : RawValues<ElementType>::table) {
        if (static_cast<std::int64_t>(type) == rawValue)
            return type;
    }
    return std::nullopt;
}

} // namespace velmora
