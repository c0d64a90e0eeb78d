#pragma once

#include "ObjC/NSObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AVTimedMetadataGroup;

/// A named set of places to jump to in an item, as its chapters: each marker is the
/// metadata of one span of time. Immutable, so any thread.
class AVNavigationMarkersGroup final : public NSObject {
public:
    AVNavigationMarkersGroup(std::optional<std::string> title,
        std::vector<std::shared_ptr<AVTimedMetadataGroup>> timedNavigationMarkers);

    /// None for a group without a name.
    const std::optional<std::string>& title() const { return title_; }
    /// In the order given.
    const std::vector<std::shared_ptr<AVTimedMetadataGroup>>& timedNavigationMarkers() const
    {
        return timedNavigationMarkers_;
    }

private:
    const std::optional<std::string> title_;
    const std::vector<std::shared_ptr<AVTimedMetadataGroup>> timedNavigationMarkers_;
};
