/*
 * Stores metadata items together with their time range, without checking either.
 */
#include "AVFoundation/AVTimedMetadataGroup.h"

#include <utility>

AVTimedMetadataGroup::AVTimedMetadataGroup(
    std::vector<std::shared_ptr<AVMetadataItem>> items, CMTimeRange timeRange)
    : items_(std::move(items))
    , timeRange_(timeRange)
{
}
