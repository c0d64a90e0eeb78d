/*
 * Converts between JSON text and values, holding both directions to the same nesting limit and to
 * an object or array at the top. Reading checks the depth of the text before parsing it, and
 * writing builds the whole text in memory before a stream sees it. Failures come back as an empty
 * optional or an error code.
 */
#include "Foundation/NSJSONSerialization.h"

#include "Foundation/CompactJSONWriter.h"
#include "Foundation/JSONTextNesting.h"
#include "Foundation/NSOutputStream.h"
#include "Foundation/UTF8.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>
#include <vector>

// Whether everything below the top level may be written: walked with an explicit stack, so
// that a deep value cannot exhaust the call stack here either.
static bool isWritable(const nlohmann::json& root)
{
    // The top value has depth 1. Only containers are measured against the limit: were it 2, [[1]]
    // would pass and [[[]]] would not.
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending {{&root, 1}};
    while (!pending.empty()) {
        // The pair is copied, because pop_back() destroys the entry it came from.
        const auto [value, depth] = pending.back();
        pending.pop_back();
        switch (value->type()) {
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::boolean:
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            break;
        case nlohmann::json::value_t::number_float:
            // JSON has no notation for infinity or NaN.
            if (!std::isfinite(value->get<double>()))
                return false;
            break;
        case nlohmann::json::value_t::string:
            if (!isValidUTF8(value->get_ref<const std::string&>()))
                return false;
            break;
        case nlohmann::json::value_t::object:
            if (depth > NSJSONSerialization::maximumNestingDepth)
                return false;
            // The map itself: items() would make a proxy with a text index for every member.
            for (const auto& [key, member] : value->get_ref<const nlohmann::json::object_t&>()) {
                if (!isValidUTF8(key))
                    return false;
                pending.emplace_back(&member, depth + 1);
            }
            break;
        case nlohmann::json::value_t::array:
            if (depth > NSJSONSerialization::maximumNestingDepth)
                return false;
            for (const auto& element : *value)
                pending.emplace_back(&element, depth + 1);
            break;
        case nlohmann::json::value_t::binary:
        case nlohmann::json::value_t::discarded:
            return false;
        }
    }
    return true;
}

std::optional<nlohmann::json> NSJSONSerialization::JSONObjectWithData(std::string_view data)
{
    if (isJSONTextNestedDeeperThan(data, maximumNestingDepth))
        return std::nullopt;
    auto value = nlohmann::json::parse(data, /*cb=*/nullptr, /*allow_exceptions=*/false);
    // Malformed text yields a discarded value instead of an exception. A bare 3 parses but is
    // turned away here.
    if (value.is_discarded() || !(value.is_object() || value.is_array()))
        return std::nullopt;
    return value;
}

std::optional<std::string> NSJSONSerialization::dataWithJSONObject(const nlohmann::json& value)
{
    if (!(value.is_object() || value.is_array()))
        return std::nullopt;
    std::string text;
    // Text written before a failure is dropped with the local string, so the caller gets all or
    // nothing.
    if (!CompactJSONWriter(text, maximumNestingDepth).write(value))
        return std::nullopt;
    return text;
}

bool NSJSONSerialization::isValidJSONObject(const nlohmann::json& value)
{
    // Only an object passes here, while dataWithJSONObject() takes an array as well.
    return value.is_object() && isWritable(value);
}

std::error_code NSJSONSerialization::writeJSONObject(const nlohmann::json& value, NSOutputStream& stream)
{
    const auto data = dataWithJSONObject(value);
    // A value that cannot be serialized leaves the stream untouched.
    if (!data)
        return std::make_error_code(std::errc::invalid_argument);
    return stream.write(*data);
}
