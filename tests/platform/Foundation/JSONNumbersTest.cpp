/*
 * Checks the conversion of a JSON value to a signed 64-bit integer, which yields nothing for
 * values that are no number or boolean or that do not fit.
 */
#include <Foundation/JSONNumbers.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using nlohmann::json;

TEST(JSONNumbersTest, NumbersAndBooleansGiveIntegersCutTowardZero)
{
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    constexpr auto smallest = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::string name;
        json value;
        std::optional<std::int64_t> expected;
    };
    // Fractions lose their digits toward zero, so -2.9 gives -2 and not -3. The limits are uneven
    // for doubles: -2^63 is exactly the smallest integer, while 2^63 is one past the largest. As
    // int64 max itself rounds up to 2^63 when made a double, a range check written as "not above
    // max" would let 2^63 through. Text is not parsed, even when it reads as a number.
    const Case cases[] = {
        {"true", json(true), 1},
        {"false", json(false), 0},
        {"integer", json(42), 42},
        {"negative integer", json(-7), -7},
        {"smallest integer", json(smallest), smallest},
        {"unsigned in range", json(static_cast<std::uint64_t>(largest)), largest},
        {"unsigned past the range", json(static_cast<std::uint64_t>(largest) + 1), std::nullopt},
        {"fraction", json(2.9), 2},
        {"negative fraction", json(-2.9), -2},
        {"-2^63", json(-9223372036854775808.0), smallest},
        {"2^63", json(9223372036854775808.0), std::nullopt},
        {"far below", json(-1e300), std::nullopt},
        {"NaN", json(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {"infinity", json(std::numeric_limits<double>::infinity()), std::nullopt},
        {"text", json("5"), std::nullopt},
        {"null", json(nullptr), std::nullopt},
        {"array", json::array({1}), std::nullopt},
        {"object", json::object(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(truncatedIntegerValue(c.value), c.expected);
    }
}
