#pragma once

#include "Foundation/NSTimeInterval.h"

#include <string>

/// A moment in time, as seconds since 1970-01-01 00:00:00 UTC. A value; any thread.
class NSDate {
public:
    /// Now, by the system's real-time clock (not the run loop's clock).
    static NSDate date();
    static NSDate dateWithTimeIntervalSince1970(NSTimeInterval seconds);

    NSTimeInterval timeIntervalSince1970() const { return secondsSince1970_; }

    /// The moment in UTC to the second, the fraction dropped: "2024-03-05 13:07:09 +0000".
    /// Empty for a moment that no calendar date holds (non-finite or too far out).
    std::string description() const;

private:
    explicit NSDate(NSTimeInterval secondsSince1970)
        : secondsSince1970_(secondsSince1970)
    {
    }

    NSTimeInterval secondsSince1970_;
};
