#pragma once

#include "Foundation/NSTimeInterval.h"

#include <optional>

#include <time.h>

// Broken-down Gregorian time for the date texts, in UTC or the local time zone (TZ honoured,
// read again at every call).

enum class TimeZone { utc, local };

// The calendar time of a moment, to the second (the fraction is dropped toward the past);
// none when the moment is not finite or lies outside what the C library can convert.
std::optional<struct tm> calendarTime(NSTimeInterval secondsSince1970, TimeZone zone);
