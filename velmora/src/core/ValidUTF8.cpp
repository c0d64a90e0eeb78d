#include "core/ValidUTF8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace velmora {

namespace {

// The length of the well-formed sequence at offset, or 0; in both cases `consumed` is how many
// bytes make up the maximal subpart that one replacement stands for.
std::size_t wellFormedLength(std::string_view text, std::size_t offset, std::size_t& consumed)
{
    const auto byte = [&](std::size_t index) {
        return static_cast<std::uint8_t>(text[index]);
    };
    const std::uint8_t lead = byte(offset);
    consumed = 1;
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t index = 1; index < length; ++index) {
        if (offset + index >= text.size())
            return 0;
        const std::uint8_t next = byte(offset + index);
        const std::uint8_t nextLow = index == 1 ? low : 0x80;
        const std::uint8_t nextHigh = index == 1 ? high : 0xBF;
        if (next < nextLow || next > nextHigh)
            return 0;
        consumed = index + 1;
    }
    return length;
}

// The offset of the first byte from offset on that is not ASCII, or text.size(). Most texts
// are ASCII throughout: eight bytes are tested at once.
std::size_t endOfASCII(std::string_view text, std::size_t offset)
{
    constexpr std::uint64_t highBits = 0x8080808080808080;
    std::uint64_t word = 0;
    while (text.size() - offset >= sizeof word) {
        std::memcpy(&word, text.data() + offset, sizeof word);
        if (word & highBits)
            break;
        offset += sizeof word;
    }
    while (offset < text.size() && static_cast<std::uint8_t>(text[offset]) < 0x80)
        ++offset;
    return offset;
}

} // namespace

void makeValidUTF8(std::string& text)
{
    std::size_t firstBad = 0;
    std::size_t consumed = 0;
    while (firstBad < text.size()) {
        firstBad = endOfASCII(text, firstBad);
        if (firstBad == text.size())
            break;
        const std::size_t length = wellFormedLength(text, firstBad, consumed);
        if (length == 0)
            break;
        firstBad += length;
    }
    if (firstBad == text.size())
        return;

    std::string result;
    result.reserve(text.size());
    result.append(text, 0, firstBad);
    std::size_t offset = firstBad;
    while (offset < text.size()) {
        if (const std::size_t length = wellFormedLength(text, offset, consumed)) {
            result.append(text, offset, length);
            offset += length;
        } else {
            result.append(replacementCharacter);
            offset += consumed;
        }
    }
    text = std::move(result);
}

std::string validUTF8(std::string text)
{
    makeValidUTF8(text);
    return text;
}

} // namespace velmora
