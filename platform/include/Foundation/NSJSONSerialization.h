#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

class NSOutputStream;

/// JSON text to values and back, over nlohmann::json, where booleans stay apart from numbers
/// and integers from floating values. Nothing here throws on bad input. Any thread.
class NSJSONSerialization {
public:
    NSJSONSerialization() = delete;

    /// Deeper nesting is refused by the reader and the writer, so that no walk over a value
    /// can exhaust the stack.
    static constexpr std::size_t maximumNestingDepth = 512;

    /// The value of UTF-8 JSON text whose top level is an object or an array. None when the
    /// text is anything else: malformed, not UTF-8, a top-level scalar, trailing text, or
    /// nested deeper than maximumNestingDepth. A leading byte-order mark is skipped.
    static std::optional<nlohmann::json> JSONObjectWithData(std::string_view data);

    /// The compact UTF-8 text of a value whose top level is an object or an array and that
    /// isValidJSONObject() would accept below that level; none for any other value. Keys keep
    /// nlohmann's order; "/" is not escaped.
    static std::optional<std::string> dataWithJSONObject(const nlohmann::json& value);

    /// True when the value can be sent as a payload: the top level an object; below it only
    /// strings, numbers, booleans, null, arrays and objects, every number finite, every text
    /// valid UTF-8, and the nesting within maximumNestingDepth.
    static bool isValidJSONObject(const nlohmann::json& value);

    /// Writes dataWithJSONObject(value) to an open stream. Fails with
    /// std::errc::invalid_argument for a value the writer refuses, else with the stream's error.
    [[nodiscard]] static std::error_code writeJSONObject(const nlohmann::json& value, NSOutputStream& stream);
};
