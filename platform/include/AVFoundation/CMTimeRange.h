#pragma once

#include "AVFoundation/CMTime.h"

/// A span of time from start, lasting duration. A plain value: any thread.
struct CMTimeRange {
    CMTime start;
    CMTime duration;
};

constexpr CMTimeRange CMTimeRangeMake(CMTime start, CMTime duration)
{
    return {start, duration};
}
