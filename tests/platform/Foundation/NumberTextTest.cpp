/*
 * Pins down the text that doubleText(), appendDoubleText() and floatText() give for a number: the
 * shortest digits that read back to the same value, plain in a middle range and with an exponent
 * outside it. Both tests walk a table of values and compare text with text, so signed zeros and
 * NaN can be told apart or matched exactly.
 */
#include <Foundation/NumberText.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

TEST(NumberTextTest, DoubleTextIsTheShortestTextThatReadsBack)
{
    struct Case {
        double value;
        std::string_view expected;
    };
    // Whole numbers keep a ".0", and the exponent has at least two digits. The rows around each
    // switch matter most: 0.0001 is plain but 0.00001 becomes 1e-05, and 2^53 - 1 is plain but
    // 2^53 is not. NaN loses its sign, while zero and infinity keep theirs.
    const Case cases[] = {
        {12.0, "12.0"},
        {960.0, "960.0"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {0.3, "0.3"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123456789.125, "123456789.125"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {1.5e-7, "1.5e-07"},
        {9007199254740991.0, "9007199254740991.0"}, // 2^53 - 1: the last plain one
        {-9007199254740991.0, "-9007199254740991.0"},
        {1e15, "1000000000000000.0"},
        {-1.0, "-1.0"},
        {9007199254740992.0, "9.007199254740992e+15"},
        {1e16, "1e+16"},
        {1e300, "1e+300"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Comparing texts lets the NaN rows pass, although NaN does not equal itself as a number.
        EXPECT_EQ(doubleText(c.value), c.expected);
        // Appended, the same digits follow what the text held.
        std::string appended = "x=";
        appendDoubleText(appended, c.value);
        EXPECT_EQ(appended, "x=" + std::string(c.expected));
    }
}

TEST(NumberTextTest, FloatTextUsesTheFloatsOwnShortestDigits)
{
    struct Case {
        float value;
        std::string_view expected;
    };
    // The plain range of a float ends at 2^24, where that of a double ends at 2^53. One third
    // needs just eight digits here, against sixteen as a double.
    const Case cases[] = {
        {0.3f, "0.3"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {960.0f, "960.0"},
        {-0.0f, "-0.0"},
        {16777215.0f, "16777215.0"}, // 2^24 - 1: the last plain one
        {-16777215.0f, "-16777215.0"},
        {16777216.0f, "1.6777216e+07"},
        {1e-5f, "1e-05"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(floatText(c.value), c.expected);
    }
    // The same number through the two widths: a float's digits are not a double's.
    EXPECT_EQ(doubleText(0.3f), "0.30000001192092896");
}
