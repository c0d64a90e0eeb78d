#include "Foundation/CalendarTime.h"

#include <cmath>

std::optional<struct tm> calendarTime(NSTimeInterval secondsSince1970, TimeZone zone)
{
    // About 31 million years either way: far past any date a program means, and well
    // inside what time_t and a year of type int can hold.
    constexpr double limit = 1e15;
    const double wholeSeconds = std::floor(secondsSince1970);
    if (!(wholeSeconds > -limit && wholeSeconds < limit))
        return std::nullopt;
    const auto seconds = static_cast<time_t>(wholeSeconds);
    struct tm time { };
    if (zone == TimeZone::utc)
        return gmtime_r(&seconds, &time) ? std::optional(time) : std::nullopt;
    // localtime_r() reads TZ only once per process unless told to look again.
    tzset();
    return localtime_r(&seconds, &time) ? std::optional(time) : std::nullopt;
}
