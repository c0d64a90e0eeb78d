#pragma once

#include "core/RawValue.h"

#include <array>
#include <utility>

namespace velmora {

// The tag of a log call; never printed, only matched against the logger's disabled symbols.
enum class LogTag { network, interactor, presenter, view };

template <> struct RawValues<LogTag> {
    static constexpr std::array<std::pair<LogTag, std::string_view>, 4> table {{
        {LogTag::network, "network"},
        {LogTag::interactor, "interactor"},
        {LogTag::presenter, "presenter"},
        {LogTag::view, "view"},
    }};
};

} // namespace velmora
