#include "AVFoundation/CMTime.h"

#include <cmath>
#include <limits>

// Exact products of a 64-bit value and a 32-bit timescale.
__extension__ using WideProduct = __int128;

// 2^63, exact in a double: every whole double below it and at or above its negation is a
// CMTimeValue.
constexpr double valueLimit = 9223372036854775808.0;

namespace {

// The kinds of time in their order within one epoch.
enum class TimeKind { negativeInfinity, numeric, indefinite, positiveInfinity, invalid };

} // namespace

static TimeKind kindOf(const CMTime& time)
{
    if (CMTIME_IS_INVALID(time))
        return TimeKind::invalid;
    if (CMTIME_IS_INDEFINITE(time))
        return TimeKind::indefinite;
    if (CMTIME_IS_POSITIVE_INFINITY(time))
        return TimeKind::positiveInfinity;
    if (CMTIME_IS_NEGATIVE_INFINITY(time))
        return TimeKind::negativeInfinity;
    return TimeKind::numeric;
}

template <typename T> static std::int32_t threeWay(const T& left, const T& right)
{
    if (left < right)
        return -1;
    return left > right ? 1 : 0;
}

CMTime CMTimeMakeWithSeconds(double seconds, CMTimeScale preferredTimescale)
{
    if (std::isnan(seconds) || preferredTimescale <= 0)
        return kCMTimeInvalid;
    const double unroundedUnits = seconds * preferredTimescale;
    const double units = std::round(unroundedUnits);
    if (units >= valueLimit)
        return kCMTimePositiveInfinity;
    if (units < -valueLimit)
        return kCMTimeNegativeInfinity;
    CMTime time = CMTimeMake(static_cast<CMTimeValue>(units), preferredTimescale);
    if (units != unroundedUnits)
        time.flags |= kCMTimeFlags_HasBeenRounded;
    return time;
}

double CMTimeGetSeconds(const CMTime& time)
{
    switch (kindOf(time)) {
    case TimeKind::invalid:
    case TimeKind::indefinite:
        return std::numeric_limits<double>::quiet_NaN();
    case TimeKind::positiveInfinity:
        return std::numeric_limits<double>::infinity();
    case TimeKind::negativeInfinity:
        return -std::numeric_limits<double>::infinity();
    case TimeKind::numeric:
        break;
    }
    return static_cast<double>(time.value) / time.timescale;
}

std::int32_t CMTimeCompare(const CMTime& time1, const CMTime& time2)
{
    if (time1.epoch != time2.epoch)
        return threeWay(time1.epoch, time2.epoch);
    const TimeKind kind1 = kindOf(time1);
    const TimeKind kind2 = kindOf(time2);
    if (kind1 != kind2 || kind1 != TimeKind::numeric)
        return threeWay(kind1, kind2);
    // Both timescales are positive, so cross-multiplying keeps the order; the products need
    // at most 95 bits.
    return threeWay(static_cast<WideProduct>(time1.value) * time2.timescale,
        static_cast<WideProduct>(time2.value) * time1.timescale);
}
