#include "commands/CommandIdentifier.h"

#include <gtest/gtest.h>

#include <limits>

using velmora::integerValue;
using velmora::JSONObject;

TEST(CommandIdentifierTest, NumbersAndBooleansHaveAnIntegerValueInsideTheRange)
{
    struct Case {
        JSONObject value;
        std::optional<std::int64_t> expected;
    };
    const std::vector<Case> cases {
        {7, 7},
        {7.9, 7},
        {-7.9, -7},
        {true, 1},
        {false, 0},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {9223372036854775808ULL, std::nullopt},
        {9223372036854775808.0, std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
        {"7", std::nullopt},
        {nullptr, std::nullopt},
        {JSONObject::array({7}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(integerValue(c.value), c.expected) << c.value.dump();
}
