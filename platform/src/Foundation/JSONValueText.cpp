#include "Foundation/JSONValueText.h"

#include "Foundation/UTF8.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace {

// What each byte asks of a text: nothing, a check of the UTF-8 it starts or continues, or an
// escape.
enum ByteNeeds : unsigned char { plain = 0, utf8Check = 1, escape = 2 };

constexpr auto byteNeeds = [] {
    std::array<unsigned char, 256> needs {};
    for (std::size_t byte = 0; byte < needs.size(); ++byte) {
        if (byte >= 0x80)
            needs[byte] = utf8Check;
        else if (byte < 0x20 || byte == '"' || byte == '\\')
            needs[byte] = escape;
    }
    return needs;
}();

template <typename Integer> void appendInteger(std::string& text, Integer value)
{
    std::array<char, 24> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

} // namespace

bool appendJSONString(std::string& text, std::string_view value)
{
    unsigned char needs = plain;
    for (const char c : value)
        needs |= byteNeeds[static_cast<unsigned char>(c)];
    if ((needs & utf8Check) != 0 && !isValidUTF8(value))
        return false;
    if ((needs & escape) != 0) {
        // Rare: the dump's own serializer gives the escapes' exact form. Checked above, so the
        // strict handler never meets invalid UTF-8.
        nlohmann::detail::serializer<nlohmann::json> serializer(
            nlohmann::detail::output_adapter<char, std::string>(text), ' ',
            nlohmann::json::error_handler_t::strict);
        serializer.dump(nlohmann::json(std::string(value)), /*pretty_print=*/false, /*ensure_ascii=*/false,
            /*indent_step=*/0);
        return true;
    }
    // Without escapes the dump copies valid UTF-8 byte for byte.
    text += '"';
    text += value;
    text += '"';
    return true;
}

bool appendJSONNumber(std::string& text, double value)
{
    if (!std::isfinite(value))
        return false;
    std::array<char, 64> digits {};
    char* const end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    return true;
}

void appendJSONInteger(std::string& text, std::int64_t value)
{
    appendInteger(text, value);
}

void appendJSONInteger(std::string& text, std::uint64_t value)
{
    appendInteger(text, value);
}
