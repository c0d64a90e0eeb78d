#include "Foundation/CompactJSONWriter.h"

#include "Foundation/UTF8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

CompactJSONWriter::CompactJSONWriter(std::string& text, std::size_t nestingLimit)
    : text_(text)
    , nestingLimit_(nestingLimit)
    , serializer_(nlohmann::detail::output_adapter<char, std::string>(text), ' ',
          nlohmann::json::error_handler_t::strict)
{
}

template <typename Integer> static void appendInteger(std::string& text, Integer value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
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
        appendInteger(text_, value.get<nlohmann::json::number_integer_t>());
        return true;
    case nlohmann::json::value_t::number_unsigned:
        appendInteger(text_, value.get<nlohmann::json::number_unsigned_t>());
        return true;
    case nlohmann::json::value_t::number_float:
        if (!std::isfinite(value.get<double>()))
            return false;
        serializer_.dump(value, /*pretty_print=*/false, /*ensure_ascii=*/false, /*indent_step=*/0);
        return true;
    case nlohmann::json::value_t::string:
        return writeText(value.get_ref<const std::string&>(), &value);
    case nlohmann::json::value_t::object: {
        if (depth > nestingLimit_)
            return false;
        text_ += '{';
        bool first = true;
        for (const auto& [key, member] : value.get_ref<const nlohmann::json::object_t&>()) {
            if (!std::exchange(first, false))
                text_ += ',';
            if (!writeText(key, nullptr))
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

// What each byte asks of a text: nothing, a check of the UTF-8 it starts or continues, or an
// escape in the dump.
namespace {
enum ByteNeeds : unsigned char { plain = 0, utf8Check = 1, escape = 2 };
} // namespace
static constexpr auto byteNeeds = [] {
    std::array<unsigned char, 256> needs {};
    for (std::size_t byte = 0; byte < needs.size(); ++byte) {
        if (byte >= 0x80)
            needs[byte] = utf8Check;
        else if (byte < 0x20 || byte == '"' || byte == '\\')
            needs[byte] = escape;
    }
    return needs;
}();

bool CompactJSONWriter::writeText(const std::string& text, const nlohmann::json* value)
{
    unsigned char needs = plain;
    for (const char c : text)
        needs |= byteNeeds[static_cast<unsigned char>(c)];
    const bool isASCII = (needs & utf8Check) == 0;
    const bool needsEscapes = (needs & escape) != 0;
    if (!isASCII && !isValidUTF8(text))
        return false;
    if (needsEscapes) {
        // Checked above, so the strict handler never meets invalid UTF-8.
        serializer_.dump(value ? *value : nlohmann::json(text), /*pretty_print=*/false,
            /*ensure_ascii=*/false, /*indent_step=*/0);
        return true;
    }
    // Without escapes the dump copies valid UTF-8 byte for byte.
    text_ += '"';
    text_ += text;
    text_ += '"';
    return true;
}
