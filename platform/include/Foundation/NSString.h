#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NSCharacterSet;

/// The platform string's readings and trimming, over UTF-8 text (the platform's text type is
/// std::string). The readings skip leading white space and newlines
/// (NSCharacterSet::whitespaceAndNewlineCharacterSet()), read as much of the text as fits
/// their form and ignore the rest; none of them depends on the locale. Any thread.
class NSString {
public:
    NSString() = delete;

    /// The longest leading [sign]digits[.digits][(e|E)[sign]digits] (the digits on one side
    /// of the point may be missing, as in ".5" or "5."), rounded once to single precision.
    /// No number gives 0; too large gives ±inf, too small ±0. No hex, "inf" or "nan".
    static float floatValue(std::string_view text);

    /// The leading [sign]digits as a 64-bit integer; "12.7" gives 12, no digits give 0, and a
    /// value beyond the range saturates at INT64_MIN or INT64_MAX.
    static std::int64_t integerValue(std::string_view text);

    /// After an optional sign and any zeros, true exactly when the next character is Y, y, T,
    /// t or a digit from 1 to 9: "yes", "  0y" and "-0t" are true; "", "0", "no" are false.
    static bool boolValue(std::string_view text);

    /// Hex digits after an optional "0x" or "0X", up to the first other character, as an
    /// unsigned 32-bit value; too large gives UINT32_MAX. None when no hex digit is read.
    /// A "0x" without a hex digit after it reads as the digit 0.
    static std::optional<std::uint32_t> scanHexInt(std::string_view text);

    /// The text without the leading and trailing characters that are in set. A byte that is
    /// not UTF-8 counts as a character outside every set.
    static std::string stringByTrimmingCharactersInSet(std::string_view text, const NSCharacterSet& set);
};
