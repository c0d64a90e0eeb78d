/*
 * Defines the preview results and, through a RawValues specialisation, the text that stands for
 * each.
 */
#pragma once

#include "core/RawValue.h"

#include <array>
#include <utility>

namespace velmora {

// The results a preview can show.
enum class PreviewDataResultType { success, fail, fatality, warning, exit };

template <> struct RawValues<PreviewDataResultType> {
    // One row per enumerator: a new result needs a row here and a larger size.
    static constexpr std::array<std::pair<PreviewDataResultType, std::string_view>, 5> table {{
        {PreviewDataResultType::success, "success"},
        {PreviewDataResultType::fail, "fail"},
        {PreviewDataResultType::fatality, "fatality"},
        {PreviewDataResultType::warning, "warning"},
        {PreviewDataResultType::exit, "exit"},
    }};
};

} // namespace velmora
