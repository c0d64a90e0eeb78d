#pragma once

/// What the agent reads of video: the state it reports for a player, the interfaces a host's own
/// player or video view may adopt to report itself, and the agent's readings of the platform's
/// players. Included by velmora/Velmora.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AVPlayer;
class AVPlayerItem;

namespace velmora {

/// The state of a video player, as the agent reports it under "videoState".
enum class VelmoraVideoState : std::int64_t {
    finished = 0,
    paused = 1,
    reversing = 2,
    playing = 3,
    error = 4,
    buffering = 5,
    undefined = 6,
};

/// The state with that value: exactly 0 to 6; none for any other number.
std::optional<VelmoraVideoState> makeVelmoraVideoState(std::int64_t rawValue);
/// The state's word: "finished", "paused", "reversing", "playing", "error", "buffering",
/// "undefined".
std::string_view description(VelmoraVideoState state);

/// What a player offers the agent: its state, a VelmoraVideoState value.
class VelmoraPlayerGrabbing {
public:
    virtual ~VelmoraPlayerGrabbing() = default;
    virtual std::int64_t videoState() const = 0;
};

/// What a player item offers the agent. Times are in milliseconds.
class VelmoraPlayerItemGrabbing {
public:
    virtual ~VelmoraPlayerItemGrabbing() = default;
    virtual std::int64_t videoDuration() const = 0;
    virtual std::int64_t videoPosition() const = 0;
    /// None: the element gets no "videoUrl".
    virtual std::optional<std::string> videoURL() const = 0;
    /// None: the element gets no "proposedUrl".
    virtual std::optional<std::string> nextContentProposalURL() const = 0;
    virtual bool hasExternalMetadata() const = 0;
    virtual bool hasNavigationMarkerGroups() const = 0;
};

/// A host view that plays video itself adopts this: the agent then takes the view's video
/// attributes from these members, before it looks for any player layer. The agent may call
/// them on any thread.
class VelmoraVideoGrabbing : public VelmoraPlayerGrabbing, public VelmoraPlayerItemGrabbing { };

// The agent's readings of the platform's players. They read the player and its item on the
// caller's thread (both may be read on any thread).

/// In order: an error set gives error; no current item, or a current time at or past the
/// item's duration, finished; the item gone on a second read, undefined; an empty playback
/// buffer, buffering; a rate above 0 playing, below 0 reversing; else paused.
VelmoraVideoState videoState(const AVPlayer& player);
/// The item's duration in milliseconds, cut toward zero; 0 for a duration that has no finite
/// number of seconds (a live stream's). Saturates at the 64-bit range.
std::int64_t videoDuration(const AVPlayerItem& item);
/// The item's current time in milliseconds, as videoDuration().
std::int64_t videoPosition(const AVPlayerItem& item);
/// The URL of an item read from a URL, escaped for XML ("&" as "&amp;"); none for any other
/// asset.
std::optional<std::string> videoURL(const AVPlayerItem& item);
/// The URL of the item's next content proposal, escaped as videoURL(); none without one.
std::optional<std::string> nextContentProposalURL(const AVPlayerItem& item);
bool hasExternalMetadata(const AVPlayerItem& item);
bool hasNavigationMarkerGroups(const AVPlayerItem& item);

} // namespace velmora
