/*
 * Holds the functions that append JSON pieces straight to a string to the output of the JSON
 * library, which serves as the reference for strings, doubles and integers. Input without a JSON
 * form must be refused with the target string left as it was.
 */
#include <Foundation/JSONValueText.h>
#include <Foundation/NSJSONSerialization.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using JSONObject = nlohmann::json;

// Texts written without a tree stand beside the writer's own: each piece must be its dump.
TEST(JSONValueTextTest, StringsAreWrittenAsTheWriterDumpsThem)
{
    // The length is given for the text with a NUL inside, 3 + 1 + 6 = 10 characters, because
    // construction from the bare literal would stop at the NUL.
    const std::vector<std::string> texts {
        "",
        "Play",
        "say \"hi\"",
        "back\\slash / slash",
        "\b\f\n\r\t",
        std::string("nul\0inside", 10),
        "\x01\x1f\x7f",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
        "\xEF\xBF\xBF\xEF\xBF\xBD",
        "\xF4\x8F\xBF\xBF",
        "<a & 'b'>\tnew\nline\r\x01\xC3\xA9",
    };
    for (const auto& value : texts) {
        SCOPED_TRACE(value);
        // The leading x shows that the function appends and does not overwrite what is there.
        std::string text = "x";
        ASSERT_TRUE(appendJSONString(text, value));
        EXPECT_EQ(text, "x" + JSONObject(value).dump());
    }
}

TEST(JSONValueTextTest, TextsThatAreNoUTF8AreRefusedAsTheWriterRefusesThem)
{
    // The last two texts turn bad only after a plain start or an escape, when a writer that
    // appends as it goes has already added output. That output has to be gone again on failure.
    const std::vector<std::string> texts {
        "\xC3",
        "\xC0\xAF",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\xFF",
        "a long plain start, then \x80",
        "escape \n then \xE2\x82",
    };
    for (const auto& value : texts) {
        SCOPED_TRACE(value);
        std::string text = "x";
        EXPECT_FALSE(appendJSONString(text, value));
        EXPECT_EQ(text, "x");
        EXPECT_FALSE(NSJSONSerialization::dataWithJSONObject({{"a", value}}));
    }
}

TEST(JSONValueTextTest, NumbersAreWrittenAsTheWriterDumpsThem)
{
    // Floats are widened first, so their text shows the digits of the double: 0.1f gives
    // 0.10000000149011612, not 0.1. Negative zero and the switch to exponents at large and small
    // sizes must match the reference as well.
    const std::vector<double> numbers {0.0, -0.0, 1.0, -300.0, 0.5, static_cast<double>(0.1f),
        static_cast<double>(1e-7f), static_cast<double>(FLT_MAX), -static_cast<double>(FLT_MAX),
        static_cast<double>(FLT_MIN), static_cast<double>(std::numeric_limits<float>::denorm_min()),
        static_cast<double>(16777216.0f), static_cast<double>(123456.789f), 1e15, 1e16, 1e21, 1e-5,
        static_cast<double>(2.5e-5f), 1920.0, static_cast<double>(33.333f)};
    for (const double number : numbers) {
        SCOPED_TRACE(number);
        std::string text;
        ASSERT_TRUE(appendJSONNumber(text, number));
        EXPECT_EQ(text, JSONObject(number).dump());
    }
    // The library dumps these as null, so there is no number text to compare with. The function
    // reports failure and writes nothing.
    for (const double refused : {std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        std::string text;
        EXPECT_FALSE(appendJSONNumber(text, refused));
        EXPECT_EQ(text, "");
    }
    for (const std::int64_t integer : {std::int64_t {0}, std::int64_t {-1}, std::int64_t {96},
             std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        std::string text;
        appendJSONInteger(text, integer);
        EXPECT_EQ(text, JSONObject(integer).dump());
    }
    // The largest unsigned value is 18446744073709551615. Passing through a signed type on the way
    // would print -1.
    std::string text;
    appendJSONInteger(text, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(text, JSONObject(std::numeric_limits<std::uint64_t>::max()).dump());
}
