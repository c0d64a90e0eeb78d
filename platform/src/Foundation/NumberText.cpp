#include "Foundation/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

template <typename Number>
static void appendNumberText(std::string& text, Number value, Number plainUpperBound)
{
    if (std::isnan(value)) {
        text += "nan";
        return;
    }
    if (std::isinf(value)) {
        text += value < 0 ? "-inf" : "inf";
        return;
    }

    const Number magnitude = std::fabs(value);
    // Whole numbers, most of what views measure, are written from their integer: below the
    // bound every one has a value of its own, so its digits are the shortest ones too.
    if (magnitude < plainUpperBound && value == std::trunc(value) && !(value == 0 && std::signbit(value))) {
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits - 2, static_cast<std::int64_t>(value)).ptr;
        *end++ = '.';
        *end++ = '0';
        text.append(digits, end);
        return;
    }
    const bool isPlain = magnitude == 0 || (magnitude >= Number(1e-4) && magnitude < plainUpperBound);
    // 64 characters hold every plain value below the bounds and every exponent form, and the
    // ".0" that a plain value without a fraction part gets.
    char buffer[64 + 2];
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    char* end = std::to_chars(buffer, buffer + 64, value, format).ptr;
    if (isPlain && std::find(buffer, end, '.') == end) {
        *end++ = '.';
        *end++ = '0';
    }
    text.append(buffer, end);
}

std::string doubleText(double value)
{
    std::string text;
    appendDoubleText(text, value);
    return text;
}

void appendDoubleText(std::string& text, double value)
{
    appendNumberText(text, value, 9007199254740992.0); // 2^53
}

std::string floatText(float value)
{
    std::string text;
    appendNumberText(text, value, 16777216.0f); // 2^24
    return text;
}
