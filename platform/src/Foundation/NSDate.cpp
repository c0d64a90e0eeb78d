/*
 * Wraps a count of seconds since 1970 and prints it as a UTC timestamp; a time that calendarTime()
 * cannot convert prints as an empty string.
 */
#include "Foundation/NSDate.h"

#include "Foundation/CalendarTime.h"

#include <chrono>
#include <cstdio>

NSDate NSDate::date()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return NSDate(std::chrono::duration<NSTimeInterval>(sinceEpoch).count());
}

NSDate NSDate::dateWithTimeIntervalSince1970(NSTimeInterval seconds)
{
    return NSDate(seconds);
}

std::string NSDate::description() const
{
    const auto time = calendarTime(secondsSince1970_, TimeZone::utc);
    if (!time)
        return {};
    char text[96];
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 print as 2024-01.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d +0000", time->tm_year + 1900,
        time->tm_mon + 1, time->tm_mday, time->tm_hour, time->tm_min, time->tm_sec);
    return text;
}
