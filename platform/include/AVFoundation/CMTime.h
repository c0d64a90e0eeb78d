#pragma once

#include <cstdint>

/// A count of 1/timescale seconds.
using CMTimeValue = std::int64_t;
/// Units per second; a numeric time has a positive one.
using CMTimeScale = std::int32_t;
/// Tells apart times that repeat, such as the passes of a looping playback: every time of a
/// larger epoch is later than every time of a smaller one.
using CMTimeEpoch = std::int64_t;
/// What kind of time a CMTime is: a bit set of the kCMTimeFlags_ values.
using CMTimeFlags = std::uint32_t;

inline constexpr CMTimeFlags kCMTimeFlags_Valid = 1U << 0;
/// The value was rounded when the time was made from seconds.
inline constexpr CMTimeFlags kCMTimeFlags_HasBeenRounded = 1U << 1;
inline constexpr CMTimeFlags kCMTimeFlags_PositiveInfinity = 1U << 2;
inline constexpr CMTimeFlags kCMTimeFlags_NegativeInfinity = 1U << 3;
/// Not known, as the duration of a live stream.
inline constexpr CMTimeFlags kCMTimeFlags_Indefinite = 1U << 4;

/// A time: an exact rational number of seconds, value / timescale, or one of the kinds with
/// no number: invalid, indefinite, positive or negative infinity. A time is valid when it
/// carries kCMTimeFlags_Valid and either one of the three non-numeric flags or a positive
/// timescale; anything else is invalid. A hand-made time with several non-numeric flags is
/// the first of indefinite, positive infinity, negative infinity. A plain value: any thread.
struct CMTime {
    CMTimeValue value = 0;
    CMTimeScale timescale = 0;
    CMTimeFlags flags = 0;
    CMTimeEpoch epoch = 0;
};

inline constexpr CMTime kCMTimeInvalid {};
inline constexpr CMTime kCMTimeIndefinite {0, 0, kCMTimeFlags_Valid | kCMTimeFlags_Indefinite, 0};
inline constexpr CMTime kCMTimePositiveInfinity {0, 0, kCMTimeFlags_Valid | kCMTimeFlags_PositiveInfinity, 0};
inline constexpr CMTime kCMTimeNegativeInfinity {0, 0, kCMTimeFlags_Valid | kCMTimeFlags_NegativeInfinity, 0};
inline constexpr CMTime kCMTimeZero {0, 1, kCMTimeFlags_Valid, 0};

/// The flags of the kinds with no number.
inline constexpr CMTimeFlags kCMTimeFlags_ImpliedValueFlagsMask
    = kCMTimeFlags_PositiveInfinity | kCMTimeFlags_NegativeInfinity | kCMTimeFlags_Indefinite;

constexpr bool CMTIME_IS_VALID(const CMTime& time)
{
    return (time.flags & kCMTimeFlags_Valid) != 0
        && (time.timescale > 0 || (time.flags & kCMTimeFlags_ImpliedValueFlagsMask) != 0);
}

constexpr bool CMTIME_IS_INVALID(const CMTime& time)
{
    return !CMTIME_IS_VALID(time);
}

constexpr bool CMTIME_IS_INDEFINITE(const CMTime& time)
{
    return CMTIME_IS_VALID(time) && (time.flags & kCMTimeFlags_Indefinite) != 0;
}

constexpr bool CMTIME_IS_POSITIVE_INFINITY(const CMTime& time)
{
    return CMTIME_IS_VALID(time) && !CMTIME_IS_INDEFINITE(time)
        && (time.flags & kCMTimeFlags_PositiveInfinity) != 0;
}

constexpr bool CMTIME_IS_NEGATIVE_INFINITY(const CMTime& time)
{
    return CMTIME_IS_VALID(time)
        && (time.flags & kCMTimeFlags_ImpliedValueFlagsMask) == kCMTimeFlags_NegativeInfinity;
}

/// Valid and a number of seconds: none of the non-numeric flags.
constexpr bool CMTIME_IS_NUMERIC(const CMTime& time)
{
    return CMTIME_IS_VALID(time) && (time.flags & kCMTimeFlags_ImpliedValueFlagsMask) == 0;
}

constexpr bool CMTIME_HAS_BEEN_ROUNDED(const CMTime& time)
{
    return CMTIME_IS_NUMERIC(time) && (time.flags & kCMTimeFlags_HasBeenRounded) != 0;
}

/// value / timescale seconds, in epoch 0; invalid when timescale is not positive.
constexpr CMTime CMTimeMake(CMTimeValue value, CMTimeScale timescale)
{
    return timescale > 0 ? CMTime {value, timescale, kCMTimeFlags_Valid, 0} : kCMTimeInvalid;
}

/// seconds in units of 1/preferredTimescale, rounded to the nearest unit (halves away from
/// zero; kCMTimeFlags_HasBeenRounded tells when it was not exact). NaN or a timescale that
/// is not positive gives an invalid time; an infinity, or a number of units beyond the range
/// of CMTimeValue, gives the infinity of its sign.
CMTime CMTimeMakeWithSeconds(double seconds, CMTimeScale preferredTimescale);

/// The time in seconds: NaN for an invalid or indefinite time, an infinity for the
/// infinities.
double CMTimeGetSeconds(const CMTime& time);

/// -1, 0 or 1 as time1 is earlier than, the same as or later than time2. The larger epoch is
/// the later time, whatever the kinds; within one epoch the order is negative infinity, the
/// numeric times, indefinite, positive infinity, invalid. Numeric times compare as exact
/// rationals across timescales (1/3 is later than 333/1000); two times of the same
/// non-numeric kind and epoch are the same.
std::int32_t CMTimeCompare(const CMTime& time1, const CMTime& time2);
