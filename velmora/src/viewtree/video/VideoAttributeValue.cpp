/*
 * Produces the text of one video attribute from either a player layer or a host's object that
 * implements the grabbing interface. The state is answered separately on each path, because one
 * derives it from the player and the other gets a raw number. The other attributes share one
 * switch, which sees a player item through a small adapter.
 */
#include "viewtree/video/VideoAttributeValue.h"

#include "velmora/VelmoraVideoGrabbing.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/AVPlayerLayer.h>

namespace velmora {

namespace {

std::string truthText(bool value)
{
    return value ? "true" : "false";
}

// A player item seen through the interface a host's video view adopts.
class PlayerItemGrabbing final : public VelmoraPlayerItemGrabbing {
public:
    // Keeps only a reference, so the item must outlive this object.
    explicit PlayerItemGrabbing(const AVPlayerItem& item)
        : item_(item)
    {
    }
    // The velmora:: qualifier is needed here and below: inside the class the plain name finds the
    // member, which hides the free function.
    std::int64_t videoDuration() const override { return velmora::videoDuration(item_); }
    std::int64_t videoPosition() const override { return velmora::videoPosition(item_); }
    std::optional<std::string> videoURL() const override { return velmora::videoURL(item_); }
    std::optional<std::string> nextContentProposalURL() const override
    {
        return velmora::nextContentProposalURL(item_);
    }
    bool hasExternalMetadata() const override { return velmora::hasExternalMetadata(item_); }
    bool hasNavigationMarkerGroups() const override { return velmora::hasNavigationMarkerGroups(item_); }

private:
    const AVPlayerItem& item_;
};

std::optional<std::string> itemAttributeValue(XMLAttribute attribute, const VelmoraPlayerItemGrabbing& item)
{
    switch (attribute) {
    case XMLAttribute::videoPosition:
        return std::to_string(item.videoPosition());
    case XMLAttribute::videoDuration:
        return std::to_string(item.videoDuration());
    case XMLAttribute::videoURL:
        return item.videoURL();
    case XMLAttribute::proposalURL:
        return item.nextContentProposalURL();
    case XMLAttribute::hasMetaData:
        return truthText(item.hasExternalMetadata());
    case XMLAttribute::hasNavMarkers:
        return truthText(item.hasNavigationMarkerGroups());
    default:
        // The state ends up here as well, so callers must answer it before they call.
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> videoAttributeValue(XMLAttribute attribute, const AVPlayerLayer& playerLayer)
{
    const auto player = playerLayer.player();
    if (!player)
        return std::nullopt;
    // Answered before an item is required, because a player without one still has a state:
    // "finished", or "error" after a failure.
    if (attribute == XMLAttribute::videoState)
        return std::string(description(videoState(*player)));
    // This local keeps the item alive while the adapter refers to it, even if the player moves on
    // to another item.
    const auto item = player->currentItem();
    if (!item)
        return std::nullopt;
    return itemAttributeValue(attribute, PlayerItemGrabbing(*item));
}

std::optional<std::string> videoAttributeValue(XMLAttribute attribute, const VelmoraVideoGrabbing& grabbing)
{
    if (attribute == XMLAttribute::videoState) {
        // The host supplies a bare number, so it is checked before use: 3 gives "playing", while 7
        // is no state and yields no value.
        const auto state = makeVelmoraVideoState(grabbing.videoState());
        if (!state)
            return std::nullopt;
        return std::string(description(*state));
    }
    return itemAttributeValue(attribute, grabbing);
}

} // namespace velmora
