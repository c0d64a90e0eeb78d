/*
 * Stores an optional title and a list of timed marker groups, moved in without checks, so null
 * entries stay.
 */
#include "AVFoundation/AVNavigationMarkersGroup.h"

#include <utility>

AVNavigationMarkersGroup::AVNavigationMarkersGroup(std::optional<std::string> title,
    std::vector<std::shared_ptr<AVTimedMetadataGroup>> timedNavigationMarkers)
    : title_(std::move(title))
    , timedNavigationMarkers_(std::move(timedNavigationMarkers))
{
}
