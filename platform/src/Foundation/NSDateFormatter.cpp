/*
 * Turns a date into text by walking a pattern in local time. stringFromDate() splits the pattern
 * into quoted text, other characters and runs of one repeated letter, and hands each run to
 * appendField(), whose count sets the digits. The text grows in pattern order, and a date that has
 * no calendar time gives an empty string.
 */
#include "Foundation/NSDateFormatter.h"

#include "Foundation/CalendarTime.h"
#include "Foundation/NSDate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

static bool isASCIILetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The width is a minimum, so longer numbers are not cut: 7 with two digits gives 07, and 2024 with
// one gives 2024. Capping it at 20 keeps the result inside the buffer.
static void appendNumber(std::string& text, long value, std::size_t minimumDigits)
{
    char digits[32];
    const int minimum = static_cast<int>(std::min<std::size_t>(minimumDigits, 20));
    const int length = std::snprintf(digits, sizeof digits, "%0*ld", minimum, value);
    if (length > 0)
        text.append(digits, static_cast<std::size_t>(length));
}

// ±hhmm from the zone's offset east of UTC.
static void appendZoneOffset(std::string& text, long secondsEast)
{
    // The sign is written apart from the digits, since the hours alone can lose it: -1800 seconds
    // gives -0030, and -12600 gives -0330.
    text += secondsEast < 0 ? '-' : '+';
    const long minutes = std::labs(secondsEast) / 60;
    appendNumber(text, minutes / 60, 2);
    appendNumber(text, minutes % 60, 2);
}

// One run of a pattern letter; false when the letter or its length is not one of ours.
static bool appendField(std::string& text, char letter, std::size_t count, const struct tm& time)
{
    switch (letter) {
    case 'y': {
        const long year = time.tm_year + 1900L;
        // Two letters mean the last two digits, 2024 giving 24. The added 100 keeps the remainder
        // from going negative for years below zero.
        if (count == 2)
            appendNumber(text, ((year % 100) + 100) % 100, 2);
        else
            appendNumber(text, year, count);
        return true;
    }
    case 'M':
        if (count > 2)
            return false;
        appendNumber(text, time.tm_mon + 1, count);
        return true;
    case 'd':
        if (count > 2)
            return false;
        appendNumber(text, time.tm_mday, count);
        return true;
    case 'H':
        if (count > 2)
            return false;
        appendNumber(text, time.tm_hour, count);
        return true;
    case 'm':
        if (count > 2)
            return false;
        appendNumber(text, time.tm_min, count);
        return true;
    case 's':
        if (count > 2)
            return false;
        appendNumber(text, time.tm_sec, count);
        return true;
    case 'Z':
        if (count > 3)
            return false;
        appendZoneOffset(text, time.tm_gmtoff);
        return true;
    default:
        return false;
    }
}

std::string NSDateFormatter::stringFromDate(const NSDate& date) const
{
    const auto time = calendarTime(date.timeIntervalSince1970(), TimeZone::local);
    if (!time)
        return {};

    const std::string_view format = dateFormat_;
    std::string text;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // With the hour at 9, the pattern HH 'o''clock' gives 09 o'clock.
        if (c == '\'') {
            if (i + 1 < format.size() && format[i + 1] == '\'') {
                text += '\'';
                i += 2;
                continue;
            }
            // Quoted text, in which '' stands for one apostrophe; an unclosed quote runs to the end.
            for (++i; i < format.size(); ++i) {
                if (format[i] != '\'') {
                    text += format[i];
                } else if (i + 1 < format.size() && format[i + 1] == '\'') {
                    text += '\'';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            continue;
        }
        if (!isASCIILetter(c)) {
            text += c;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < format.size() && format[end] == c)
            ++end;
        // A refused run has appended nothing yet, so it is copied as it stands: MMM stays MMM.
        if (!appendField(text, c, end - i, *time))
            text.append(format.substr(i, end - i));
        i = end;
    }
    return text;
}
