#include <Foundation/NSCharacterSet.h>
#include <Foundation/NSString.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

TEST(NSStringTest, FloatValueReadsTheLongestLeadingNumberInSinglePrecision)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        std::string_view text;
        float expected;
    };
    const Case cases[] = {
        {"  +0012.5e1x", 125.0f},
        {"", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"-2.25", -2.25f},
        {"12.7abc", 12.7f},
        {"0.1", 0.1f},
        {"2E-1", 0.2f},
        {"1e", 1.0f}, // an exponent needs digits
        {"1e+", 1.0f},
        {"3e2.5", 300.0f},
        {"1e400", infinity},
        {"-1e400", -infinity},
        {"3.4028236e38", infinity}, // past the largest float once rounded
        {"1e-400", 0.0f},
        {"0e999999999999999999999", 0.0f},
        {"0x1F", 0.0f}, // no hex
        {"inf", 0.0f},
        {"nan", 0.0f},
        {"abc1", 0.0f},
        {"- 1", 0.0f},
        {"\t\r\n 3", 3.0f},
        {"\xE2\x80\x83"
         "7",
            7.0f}, // U+2003 EM SPACE is skipped like a blank
        {"\xE2\x80\x8B"
         "7",
            0.0f}, // U+200B ZERO WIDTH SPACE is not white space
        // Rounded once from the digits: just above the midpoint between 1 and the next float.
        // Rounding through double first would land on the midpoint and then on 1.
        {"1.00000005960464477539062500000001", std::nextafter(1.0f, 2.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::floatValue(c.text), c.expected);
    }
    EXPECT_TRUE(std::signbit(NSString::floatValue("-0")));
}

TEST(NSStringTest, IntegerValueReadsLeadingDigitsAndSaturates)
{
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    constexpr auto smallest = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::string_view text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"12.7", 12},
        {"  -42abc", -42},
        {"+7", 7},
        {"\n\t0012", 12},
        {"1e5", 1},
        {"", 0},
        {"-", 0},
        {"- 3", 0},
        {"abc", 0},
        {"9223372036854775807", largest},
        {"9223372036854775808", largest},
        {"99999999999999999999999", largest},
        {"-9223372036854775808", smallest},
        {"-9223372036854775809", smallest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::integerValue(c.text), c.expected);
    }
}

TEST(NSStringTest, BoolValueLooksAtTheFirstCharacterAfterSignAndZeros)
{
    struct Case {
        std::string_view text;
        bool expected;
    };
    const Case cases[] = {
        {"yes", true},
        {"YES", true},
        {"true", true},
        {"T", true},
        {"  0y", true},
        {"-0t", true},
        {"+1", true},
        {"9", true},
        {"0007", true},
        {" \t\nY", true},
        {"", false},
        {"0", false},
        {"000", false},
        {"-", false},
        {"+-1", false},
        {"no", false},
        {"false", false},
        {"0x1", false},
        {"x1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::boolValue(c.text), c.expected);
    }
}

TEST(NSStringTest, ScanHexIntReadsHexDigitsAfterAnOptionalPrefix)
{
    constexpr auto largest = std::numeric_limits<std::uint32_t>::max();
    struct Case {
        std::string_view text;
        std::optional<std::uint32_t> expected;
    };
    const Case cases[] = {
        {"0x1F", 0x1F},
        {"0X10", 0x10},
        {"FF", 0xFF},
        {"  ff00FFzz", 0xFF00FF},
        {"12-34", 0x12},
        {"0xg", 0}, // the prefix needs a digit after it, so "0" is the digit read
        {"0x", 0},
        {"FFFFFFFF", largest},
        {"1FFFFFFFF", largest},
        {"#FF", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"g", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::scanHexInt(c.text), c.expected);
    }
}

TEST(NSStringTest, TrimmingWhitespaceKeepsLineBreaks)
{
    const auto& set = NSCharacterSet::whitespaceCharacterSet();
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {" \t a b \t ", "a b"},
        {"\n a \n", "\n a \n"},
        {"\xC2\xA0x\xE3\x80\x80", "x"}, // U+00A0 and U+3000 are space separators
        {"\xE2\x80\x8Bx ", "\xE2\x80\x8Bx"}, // U+200B is not
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::stringByTrimmingCharactersInSet(c.text, set), c.expected);
    }
}

TEST(NSStringTest, TrimmingWhitespaceAndNewlinesRemovesEveryLineBreak)
{
    const auto& set = NSCharacterSet::whitespaceAndNewlineCharacterSet();
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"\r\n\v\f a b\n", "a b"},
        {"\xC2\x85"
         "a"
         "\xE2\x80\xA8\xE2\x80\xA9",
            "a"}, // U+0085, U+2028, U+2029
        {"\xFF \n", "\xFF"}, // a stray byte is kept and stops the trimming
        {" \n\t", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::stringByTrimmingCharactersInSet(c.text, set), c.expected);
    }
}

TEST(NSStringTest, TrimmingBracketsRemovesAllOfThemFromBothEnds)
{
    const auto brackets = NSCharacterSet::characterSetWithCharactersInString("[]");
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"[[a]]]", "a"},
        {"[\"event\",[1,2]]", "\"event\",[1,2"}, // a payload's own closing bracket goes too
        {"[\"event\",{\"list\":[1]}]", "\"event\",{\"list\":[1]}"},
        {"a[b]c", "a[b]c"},
        {"][", ""},
        {" [a] ", " [a] "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSString::stringByTrimmingCharactersInSet(c.text, brackets), c.expected);
    }
}
