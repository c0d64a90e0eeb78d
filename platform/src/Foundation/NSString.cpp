/*
 * Reads numbers and truth values from the start of UTF-8 text, and trims characters off both its
 * ends. The readers skip leading white space, parse by hand as far as the text fits and ignore the
 * rest, so "12abc" reads as 12. Numbers out of range go to the nearest limit, or to infinity or
 * zero for floats, instead of being reported. Only the hexadecimal reader tells missing digits
 * from a zero. Nothing is kept between calls.
 */
#include "Foundation/NSString.h"

#include "Foundation/NSCharacterSet.h"
#include "Foundation/UTF8.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

static bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

static std::optional<unsigned> hexDigitValue(char c)
{
    if (isDigit(c))
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// The offset of the first character after the leading white space and newlines.
static std::size_t skipLeadingWhitespace(std::string_view text)
{
    const auto& skipped = NSCharacterSet::whitespaceAndNewlineCharacterSet();
    std::size_t offset = 0;
    // Text that does not decode ends the skipping, just as a character outside the set does.
    while (const auto codePoint = decodeUTF8(text, offset)) {
        if (!skipped.characterIsMember(codePoint->value))
            break;
        offset += codePoint->length;
    }
    return offset;
}

static std::size_t skipDigits(std::string_view text, std::size_t offset)
{
    while (offset < text.size() && isDigit(text[offset]))
        ++offset;
    return offset;
}

// A decimal exponent's digits, held within a range that no representable text reaches, so
// that the exponent can neither overflow nor lose its meaning.
static long long clampedExponent(std::string_view digits, bool negative)
{
    constexpr long long limit = 1'000'000'000;
    long long value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
        // The value is at most the limit before each step, so the multiplication stays far inside
        // long long however many digits follow.
        if (value > limit) {
            value = limit;
            break;
        }
    }
    return negative ? -value : value;
}

// Whether a number with these digits and exponent lies above 1 in magnitude: it tells an
// overflow from an underflow once the conversion reports that the value is out of range.
static bool isAboveOne(std::string_view integerDigits, std::string_view fractionDigits, long long exponent)
{
    // Works out the power of ten of the first non-zero digit. "1234" with exponent -3 gives 4 - 0
    // - 1 - 3 = 0, so it counts as above; fraction "004" with exponent 2 gives -3 + 2 = -1, so it
    // does not.
    const auto firstSignificant = integerDigits.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos)
        return static_cast<long long>(integerDigits.size() - firstSignificant - 1) + exponent >= 0;
    const auto firstFractionSignificant = fractionDigits.find_first_not_of('0');
    if (firstFractionSignificant == std::string_view::npos)
        return false; // zero: never out of range
    return -static_cast<long long>(firstFractionSignificant + 1) + exponent >= 0;
}

// Splits the text into sign, integer digits, fraction digits and exponent, then rebuilds them in
// one fixed form for std::from_chars. "-.5e2" becomes "0.5e2", which reads as 50, and the sign is
// applied last, so "-0" gives negative zero.
float NSString::floatValue(std::string_view text)
{
    std::size_t offset = skipLeadingWhitespace(text);
    bool negative = false;
    if (offset < text.size() && (text[offset] == '+' || text[offset] == '-')) {
        negative = text[offset] == '-';
        ++offset;
    }
    const std::size_t integerEnd = skipDigits(text, offset);
    const std::string_view integerDigits = text.substr(offset, integerEnd - offset);
    offset = integerEnd;

    std::string_view fractionDigits;
    if (offset < text.size() && text[offset] == '.') {
        const std::size_t fractionEnd = skipDigits(text, offset + 1);
        fractionDigits = text.substr(offset + 1, fractionEnd - offset - 1);
        // A point needs digits on at least one side. "5." takes the point too, so "5.e3" still
        // finds its exponent and gives 5000.
        if (!integerDigits.empty() || !fractionDigits.empty())
            offset = fractionEnd;
    }
    if (integerDigits.empty() && fractionDigits.empty())
        return 0.0f;

    long long exponent = 0;
    if (offset < text.size() && (text[offset] == 'e' || text[offset] == 'E')) {
        std::size_t exponentStart = offset + 1;
        bool negativeExponent = false;
        if (exponentStart < text.size() && (text[exponentStart] == '+' || text[exponentStart] == '-')) {
            negativeExponent = text[exponentStart] == '-';
            ++exponentStart;
        }
        const std::size_t exponentEnd = skipDigits(text, exponentStart);
        // An 'e' without digits after it is trailing text: "2e+" reads as 2.
        if (exponentEnd > exponentStart)
            exponent
                = clampedExponent(text.substr(exponentStart, exponentEnd - exponentStart), negativeExponent);
    }

    // One conversion from the decimal digits, so the value is rounded once, to float.
    std::string normalized;
    normalized.reserve(integerDigits.size() + fractionDigits.size() + 16);
    normalized.append(integerDigits.empty() ? std::string_view("0") : integerDigits);
    normalized += '.';
    normalized.append(fractionDigits.empty() ? std::string_view("0") : fractionDigits);
    normalized += 'e';
    normalized += std::to_string(exponent);

    float value = 0.0f;
    const auto result = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    // from_chars leaves the value untouched here and does not say which end of the range was
    // passed, so the digits decide.
    if (result.ec == std::errc::result_out_of_range) {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        value = isAboveOne(integerDigits, fractionDigits, exponent) ? infinity : 0.0f;
    }
    return negative ? -value : value;
}

std::int64_t NSString::integerValue(std::string_view text)
{
    std::size_t offset = skipLeadingWhitespace(text);
    bool negative = false;
    if (offset < text.size() && (text[offset] == '+' || text[offset] == '-')) {
        negative = text[offset] == '-';
        ++offset;
    }
    // Accumulated toward the sign, so that INT64_MIN is reachable.
    std::int64_t value = 0;
    for (; offset < text.size() && isDigit(text[offset]); ++offset) {
        const int digit = text[offset] - '0';
        if (negative) {
            // Tests before multiplying, since signed overflow is undefined. Division truncates
            // toward zero: with -922337203685477580 so far, a digit 8 passes and lands exactly on
            // the minimum, while a 9 makes the bound -922337203685477579 and returns the minimum.
            if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10)
                return std::numeric_limits<std::int64_t>::min();
            value = value * 10 - digit;
        } else {
            if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
                return std::numeric_limits<std::int64_t>::max();
            value = value * 10 + digit;
        }
    }
    // Still zero when no digit followed the white space and sign.
    return value;
}

bool NSString::boolValue(std::string_view text)
{
    std::size_t offset = skipLeadingWhitespace(text);
    if (offset < text.size() && (text[offset] == '+' || text[offset] == '-'))
        ++offset;
    // Zeros are skipped so that the first other character decides: "007" is true, "000" is false,
    // and "0Y" is true as well.
    while (offset < text.size() && text[offset] == '0')
        ++offset;
    if (offset == text.size())
        return false;
    const char c = text[offset];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::optional<std::uint32_t> NSString::scanHexInt(std::string_view text)
{
    std::size_t offset = skipLeadingWhitespace(text);
    // The prefix is skipped only when a hex digit follows it. "0x1F" gives 31, but "0xg" reads its
    // leading 0, stops at the 'x' and gives 0 instead of no value.
    if (text.size() - offset >= 3 && text[offset] == '0'
        && (text[offset + 1] == 'x' || text[offset + 1] == 'X') && hexDigitValue(text[offset + 2]))
        offset += 2;

    constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t value = 0;
    bool readDigit = false;
    for (; offset < text.size(); ++offset) {
        const auto digit = hexDigitValue(text[offset]);
        if (!digit)
            break;
        readDigit = true;
        // One past the range is 4294967296, so the next multiplication by 16 cannot overflow 64
        // bits.
        value = std::min(value * 16 + *digit, largest + 1); // held just past the range once over it
    }
    if (!readDigit)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::min(value, largest));
}

std::string NSString::stringByTrimmingCharactersInSet(std::string_view text, const NSCharacterSet& set)
{
    // One pass: the kept span runs from the first character outside the set to the end of
    // the last one.
    std::size_t keptBegin = text.size();
    std::size_t keptEnd = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        // A byte that does not decode counts as one character outside the set: it is kept, and
        // stepping over it keeps the loop moving.
        const auto codePoint = decodeUTF8(text, offset);
        const std::size_t length = codePoint ? codePoint->length : 1;
        if (!codePoint || !set.characterIsMember(codePoint->value)) {
            keptBegin = std::min(keptBegin, offset);
            // Moves on with each character outside the set, so members between two kept characters
            // stay: trimming spaces from " a b " leaves "a b".
            keptEnd = offset + length;
        }
        offset += length;
    }
    // Holds when the text is empty or lies wholly in the set, as neither bound has then moved.
    if (keptBegin >= keptEnd)
        return {};
    return std::string(text.substr(keptBegin, keptEnd - keptBegin));
}
