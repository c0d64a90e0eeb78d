#pragma once

#include <string>
#include <utility>

class NSDate;

/// Writes dates as text by a pattern, in the local time zone (TZ honoured, read at every
/// call), in the Gregorian calendar with ASCII digits whatever the locale.
///
/// Pattern letters: yyyy (the year, at least four digits; yy gives its last two), MM, dd,
/// HH, mm and ss (month, day, hour 00-23, minute, second, two digits; one letter gives no
/// leading zero) and Z (the zone's offset, ±hhmm, as in +0100). Text between apostrophes is
/// copied as it is ('T'), and two apostrophes give one. Other characters, other letters
/// included, are copied as they are.
///
/// Set the format on one thread before sharing the formatter; stringFromDate() may then be
/// called from any thread at once.
class NSDateFormatter {
public:
    void setDateFormat(std::string format) { dateFormat_ = std::move(format); }
    const std::string& dateFormat() const { return dateFormat_; }

    /// The date written by the pattern; empty when the date lies outside the calendar's range.
    std::string stringFromDate(const NSDate& date) const;

private:
    std::string dateFormat_;
};
