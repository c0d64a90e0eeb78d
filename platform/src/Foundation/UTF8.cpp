/*
 * Decodes, encodes and checks UTF-8 by hand, with no state between calls. The check walks a text
 * by the lengths that the decoder returns, so both agree on what is well formed.
 */
#include "Foundation/UTF8.h"

// Bytes of the form 10xxxxxx, which follow a lead byte.
static bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

std::optional<UTF8CodePoint> decodeUTF8(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80)
        return UTF8CodePoint {lead, 1};

    // The lead byte's high bits tell the length and its low bits start the value. A continuation
    // byte in the lead's place matches none of the forms and is refused.
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0; // below it the form is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop reads ahead. The subtraction cannot wrap, since offset is below the
    // size here.
    if (text.size() - offset < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuationByte(byte))
            return std::nullopt;
        // Six more bits per byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // Needs the complete value: C0 80 decodes to 0, below 0x80, and F4 90 80 80 to 0x110000, above
    // the last code point.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return UTF8CodePoint {value, length};
}

void appendUTF8(std::string& text, char32_t codePoint)
{
    // Replaced before the length is chosen, so what gets appended is well formed for any argument.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // Top four bits, then six and six: 0x20AC becomes E2 82 AC.
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool isValidUTF8(std::string_view text)
{
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Most texts are ASCII: its bytes need no decoding.
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
            continue;
        }
        const auto codePoint = decodeUTF8(text, offset);
        if (!codePoint)
            return false;
        // A decoded length is at least 1, so the loop comes to an end.
        offset += codePoint->length;
    }
    return true;
}
