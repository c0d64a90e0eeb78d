#include "Foundation/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

template <typename Number>
static std::string numberText(Number value, Number plainUpperBound)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    const Number magnitude = std::fabs(value);
    // Whole numbers, most of what views measure, are written from their integer: below the
    // bound every one has a value of its own, so its digits are the shortest ones too.
    if (magnitude < plainUpperBound && value == std::trunc(value) && !(value == 0 && std::signbit(value))) {
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits - 2, static_cast<std::int64_t>(value)).ptr;
        *end++ = '.';
        *end++ = '0';
        return std::string(digits, end);
    }
    const bool isPlain = magnitude == 0 || (magnitude >= Number(1e-4) && magnitude < plainUpperBound);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
        isPlain ? std::chars_format::fixed : std::chars_format::scientific);
    // 64 characters hold every plain value below the bounds and every exponent form.
    std::string text(buffer, result.ptr);
    if (isPlain && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string doubleText(double value)
{
    return numberText(value, 9007199254740992.0); // 2^53
}

std::string floatText(float value)
{
    return numberText(value, 16777216.0f); // 2^24
}
