#pragma once

#include <UIKit/UIView.h>

#include <velmora/VelmoraVideoGrabbing.h>

#include <cstdint>
#include <optional>
#include <string>

/// For agent tests: a host app's view that reports its video itself, whatever layers it holds.
/// Each reading is a field the test sets. Main thread only.
class HostVideoView final : public UIView, public velmora::VelmoraVideoGrabbing {
public:
    using UIView::UIView;

    std::int64_t videoState() const override { return state; }
    std::int64_t videoDuration() const override { return duration; }
    std::int64_t videoPosition() const override { return position; }
    std::optional<std::string> videoURL() const override { return url; }
    std::optional<std::string> nextContentProposalURL() const override { return proposalURL; }
    bool hasExternalMetadata() const override { return externalMetadata; }
    bool hasNavigationMarkerGroups() const override { return navigationMarkerGroups; }

    std::int64_t state = 0;
    std::int64_t duration = 0;
    std::int64_t position = 0;
    std::optional<std::string> url;
    std::optional<std::string> proposalURL;
    bool externalMetadata = false;
    bool navigationMarkerGroups = false;
};
