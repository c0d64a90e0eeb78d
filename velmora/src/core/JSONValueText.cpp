#include "core/JSONValueText.h"

#include "core/JSONObject.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {

// What each byte asks of a string: nothing, a UTF-8 check, or an escape.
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

} // namespace

bool appendJSONString(std::string& text, std::string_view value)
{
    unsigned char needs = plain;
    for (const char c : value)
        needs |= byteNeeds[static_cast<unsigned char>(c)];
    if (needs == plain) {
        // Plain ASCII is written as it is.
        text += '"';
        text += value;
        text += '"';
        return true;
    }
    // Escapes and non-ASCII are rarer: the writer's own serializer gives their exact form and
    // refuses what it refuses.
    nlohmann::detail::serializer<JSONObject> serializer(
        nlohmann::detail::output_adapter<char, std::string>(text), ' ', JSONObject::error_handler_t::strict);
    const auto size = text.size();
    try {
        serializer.dump(
            JSONObject(std::string(value)), /*pretty_print=*/false, /*ensure_ascii=*/false, /*indent_step=*/0);
    } catch (const JSONObject::type_error&) {
        text.resize(size); // what it wrote before the ill-formed byte
        return false;
    }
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
    std::array<char, 24> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

} // namespace velmora
