#include "support/ScopedEnvironmentVariable.h"

#include <Foundation/NSDate.h>

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string_view>

// 2024-03-05 13:07:09 UTC
static constexpr double aMoment = 1709644029.0;

TEST(NSDateTest, DescriptionIsUTCToTheSecond)
{
    struct Case {
        double seconds;
        std::string_view expected;
    };
    const Case cases[] = {
        {0.0, "1970-01-01 00:00:00 +0000"},
        {aMoment, "2024-03-05 13:07:09 +0000"},
        {aMoment + 0.999, "2024-03-05 13:07:09 +0000"},
        {-0.5, "1969-12-31 23:59:59 +0000"}, // the fraction goes toward the past
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {1e300, ""},
    };
    ScopedEnvironmentVariable zone("TZ", "<+0100>-1"); // the local zone plays no part
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(NSDate::dateWithTimeIntervalSince1970(c.seconds).description(), c.expected);
    }
}

TEST(NSDateTest, NowComesFromTheSystemClock)
{
    using Seconds = std::chrono::duration<double>;
    const double before = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
    const double now = NSDate::date().timeIntervalSince1970();
    const double after = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}
