#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 coding for the Foundation sources. Text reaches them from files and from the server,
// so none of them may assume that it is well formed.

struct UTF8CodePoint {
    char32_t value;
    std::size_t length; // bytes it takes in the text
};

// The code point that starts at offset; none at the end of the text and where the bytes are
// not well-formed UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
std::optional<UTF8CodePoint> decodeUTF8(std::string_view text, std::size_t offset);

// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF become U+FFFD.
void appendUTF8(std::string& text, char32_t codePoint);

bool isValidUTF8(std::string_view text);
