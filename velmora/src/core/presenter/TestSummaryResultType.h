/*
 * Defines the test summary results and, through a RawValues specialisation, the text that stands
 * for each.
 */
#pragma once

#include "core/RawValue.h"

#include <array>
#include <utility>

namespace velmora {

// The results a test summary can show.
enum class TestSummaryResultType { success, warning, failure, fatal, exit };

template <> struct RawValues<TestSummaryResultType> {
    // The texts are not those of the preview results: "failure" and "fatal" here, "fail" and
    // "fatality" there.
    static constexpr std::array<std::pair<TestSummaryResultType, std::string_view>, 5> table {{
        {TestSummaryResultType::success, "success"},
        {TestSummaryResultType::warning, "warning"},
        {TestSummaryResultType::failure, "failure"},
        {TestSummaryResultType::fatal, "fatal"},
        {TestSummaryResultType::exit, "exit"},
    }};
};

} // namespace velmora
