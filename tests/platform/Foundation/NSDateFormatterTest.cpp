/*
 * Checks how dates are written from a pattern, with one fixed moment as input and the TZ
 * environment variable choosing the local zone. A formatter holds its pattern, while the zone is
 * looked up when a date is written, so the tests can change TZ after building it. The last test
 * shares one formatter between threads.
 */
#include "support/ScopedEnvironmentVariable.h"

#include <Foundation/NSDate.h>
#include <Foundation/NSDateFormatter.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// 2024-03-05 13:07:09 UTC
static const NSDate aMoment = NSDate::dateWithTimeIntervalSince1970(1709644029.0);

static NSDateFormatter formatter(std::string format)
{
    NSDateFormatter formatter;
    formatter.setDateFormat(std::move(format));
    return formatter;
}

TEST(NSDateFormatterTest, WritesLocalTimeWithTheZoneOffset)
{
    // POSIX zone texts, so that no zone database is needed: "<+0100>-1" is one hour east.
    struct Case {
        std::string_view zone;
        std::string_view expected;
    };
    // The sign in a POSIX zone text is the reverse of the usual offset. "-5:45" means 5 hours 45
    // minutes east, so 13:07:09 UTC becomes 18:52:09 and is written with +0545.
    const Case cases[] = {
        {"<+0100>-1", "2024-03-05T14:07:09+0100"},
        {"UTC0", "2024-03-05T13:07:09+0000"},
        {"<-0530>5:30", "2024-03-05T07:37:09-0530"},
        {"<+0545>-5:45", "2024-03-05T18:52:09+0545"},
        {"<-10>10", "2024-03-05T03:07:09-1000"},
    };
    const auto logDates = formatter("yyyy-MM-dd'T'HH:mm:ssZ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedEnvironmentVariable zone("TZ", std::string(c.zone));
        EXPECT_EQ(logDates.stringFromDate(aMoment), c.expected);
    }
}

TEST(NSDateFormatterTest, PatternLettersQuotesAndOtherCharacters)
{
    struct Case {
        std::string_view format;
        std::string_view expected;
    };
    // The letter count sets the width: "yy" cuts 2024 to 24, while "y" and "yyyy" give the full
    // year. Two quotes in a row write one quote, inside or outside quoted text, and a quote that
    // is not closed runs to the end of the pattern, so HH stays as letters there.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 13:07:09"},
        {"y-M-d H:m:s", "2024-3-5 13:7:9"},
        {"yy", "24"},
        {"'T'", "T"},
        {"'o''clock' HH", "o'clock 13"},
        {"''HH''", "'13'"},
        {"'unclosed HH", "unclosed HH"},
        {"EEE MMM yyyy", "EEE MMM 2024"}, // letters we do not support are copied
        {"", ""},
    };
    ScopedEnvironmentVariable zone("TZ", "UTC0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(formatter(std::string(c.format)).stringFromDate(aMoment), c.expected);
    }
}

TEST(NSDateFormatterTest, SeesAChangedTimeZoneAtTheNextCall)
{
    const auto hours = formatter("HHZ");
    ScopedEnvironmentVariable zone("TZ", "UTC0");
    EXPECT_EQ(hours.stringFromDate(aMoment), "13+0000");
    // The formatter is not rebuilt, so a zone remembered from the first call would still give
    // 13+0000. Two hours east makes it 15.
    setenv("TZ", "<+02>-2", /*overwrite=*/1);
    EXPECT_EQ(hours.stringFromDate(aMoment), "15+0200");
}

TEST(NSDateFormatterTest, OneFormatterServesManyThreadsAtOnce)
{
    // Set before the threads start, since changing the environment while other threads read it is
    // a data race.
    ScopedEnvironmentVariable zone("TZ", "UTC0");
    const auto logDates = formatter("yyyy-MM-dd'T'HH:mm:ssZ");
    std::vector<std::string> results(4);
    {
        std::vector<std::jthread> threads;
        // Each thread writes to a string of its own, so the formatter is the one object they
        // share.
        for (auto& result : results)
            threads.emplace_back([&logDates, &result] {
                for (int i = 0; i < 200; ++i)
                    result = logDates.stringFromDate(aMoment);
            });
    }
    for (const auto& result : results)
        EXPECT_EQ(result, "2024-03-05T13:07:09+0000");
}
