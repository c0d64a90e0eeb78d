#pragma once

#include "AVFoundation/CMTimeRange.h"
#include "ObjC/NSObject.h"

#include <memory>
#include <vector>

class AVMetadataItem;

/// Metadata that holds for a span of the media's time, as a chapter's title and start.
/// Immutable, so any thread.
class AVTimedMetadataGroup final : public NSObject {
public:
    AVTimedMetadataGroup(std::vector<std::shared_ptr<AVMetadataItem>> items, CMTimeRange timeRange);

    const std::vector<std::shared_ptr<AVMetadataItem>>& items() const { return items_; }
    CMTimeRange timeRange() const { return timeRange_; }

private:
    const std::vector<std::shared_ptr<AVMetadataItem>> items_;
    const CMTimeRange timeRange_;
};
