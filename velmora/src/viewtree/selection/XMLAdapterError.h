#pragma once

#include "core/RawValue.h"

#include <array>
#include <string_view>
#include <utility>

namespace velmora {

// The error code of a selection result: whether the query that produced it could be evaluated.
enum class XMLAdapterError { noError, invalidXPath };

template <> struct RawValues<XMLAdapterError> {
    static constexpr std::array<std::pair<XMLAdapterError, std::string_view>, 2> table {{
        {XMLAdapterError::noError, "noError"},
        {XMLAdapterError::invalidXPath, "syntaxError"},
    }};
};

} // namespace velmora
