/*
 * Walks a JSON value once, appending its text to the caller's string as it goes. write() calls
 * itself for members and elements with a depth one higher. The first refusal returns false through
 * all the levels above it, so nothing more is appended after that.
 */
#include "Foundation/CompactJSONWriter.h"

#include "Foundation/JSONValueText.h"

#include <cstdint>
#include <utility>

CompactJSONWriter::CompactJSONWriter(std::string& text, std::size_t nestingLimit)
    : text_(text)
    , nestingLimit_(nestingLimit)
{
}

bool CompactJSONWriter::write(const nlohmann::json& value, std::size_t depth)
{
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        text_ += "null";
        return true;
    case nlohmann::json::value_t::boolean:
        text_ += value.get<bool>() ? "true" : "false";
        return true;
    case nlohmann::json::value_t::number_integer:
        // The braces allow no narrowing: a wider integer type in nlohmann::json would fail to
        // compile instead of losing digits.
        appendJSONInteger(text_, std::int64_t {value.get<nlohmann::json::number_integer_t>()});
        return true;
    case nlohmann::json::value_t::number_unsigned:
        appendJSONInteger(text_, std::uint64_t {value.get<nlohmann::json::number_unsigned_t>()});
        return true;
    case nlohmann::json::value_t::number_float:
        return appendJSONNumber(text_, value.get<double>());
    case nlohmann::json::value_t::string:
        return appendJSONString(text_, value.get_ref<const std::string&>());
    case nlohmann::json::value_t::object: {
        // The outermost container has depth 1. With a limit of 2, [[1]] is written, but [[[1]]] is
        // refused at its third bracket, leaving "[[" in the text. Scalars are not counted. The
        // limit also bounds the recursion.
        if (depth > nestingLimit_)
            return false;
        text_ += '{';
        bool first = true;
        for (const auto& [key, member] : value.get_ref<const nlohmann::json::object_t&>()) {
            // exchange() returns the old flag, so the first member gets no comma and each later
            // one does.
            if (!std::exchange(first, false))
                text_ += ',';
            if (!appendJSONString(text_, key))
                return false;
            text_ += ':';
            if (!write(member, depth + 1))
                return false;
        }
        text_ += '}';
        return true;
    }
    case nlohmann::json::value_t::array: {
        if (depth > nestingLimit_)
            return false;
        text_ += '[';
        bool first = true;
        for (const auto& element : value.get_ref<const nlohmann::json::array_t&>()) {
            if (!std::exchange(first, false))
                text_ += ',';
            if (!write(element, depth + 1))
                return false;
        }
        text_ += ']';
        return true;
    }
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
        return false;
    }
    return false;
}
