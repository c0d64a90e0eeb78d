#include "core/ValidUTF8.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

TEST(ValidUTF8Test, ReplacesEachMaximalBadSubpartOnce)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"ascii", "plain", "plain"},
        {"well formed", "caf\xC3\xA9 \xF0\x9F\x8E\xAC", "caf\xC3\xA9 \xF0\x9F\x8E\xAC"},
        {"lone continuation", "a\x80z", "a" + fffd + "z"},
        {"invalid lead", "\xFF\xC0", fffd + fffd},
        {"truncated three-byte", "\xE2\x82z", fffd + "z"},
        {"truncated at the end", "ab\xF0\x9F\x8E", "ab" + fffd},
        {"overlong", "\xE0\x80\x80", fffd + fffd + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"above U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"empty", "", ""},
        // Long ASCII runs around the bad bytes, each side of an eight-byte boundary.
        {"long ascii", "0123456789abcdefg", "0123456789abcdefg"},
        {"bad after a long run",
            "01234567\x80"
            "89abcdef",
            "01234567" + fffd + "89abcdef"},
        {"bad late in a word",
            "0123456\xC3\xA9"
            "9abcdef\xFF",
            "0123456\xC3\xA9"
            "9abcdef"
                + fffd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(validUTF8(c.text), c.expected);
    }
}
