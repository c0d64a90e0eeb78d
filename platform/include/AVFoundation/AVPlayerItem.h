#pragma once

#include "AVFoundation/CMTime.h"
#include "Foundation/NSTimeInterval.h"
#include "ObjC/NSObject.h"

#include <memory>
#include <mutex>
#include <vector>

class AVAsset;
class AVContentProposal;
class AVMetadataItem;
class AVNavigationMarkersGroup;
class NSError;
class NSURL;

/// Whether an item can be played, with the platform's values.
enum class AVPlayerItemStatus : int { unknown = 0, readyToPlay = 1, failed = 2 };

/// One playback of an asset: its position, its duration, and what the app attaches to it.
///
/// The position moves with the main run loop's clock while the item is the current item of
/// a player whose rate is not 0: it is the position at the last rate change, seek, change of
/// duration or change of player, plus the time elapsed since then times the rate. It never
/// goes below 0, and it stops at the duration when the duration is numeric (the player's
/// rate stays as it was); a duration that is indefinite, as for a live stream, never stops
/// it. Outside a player, the position stays where it is. A moving position counts
/// nanoseconds; one at rest is the time it stopped at, exactly (a seek's time, 0, the
/// duration).
///
/// Any thread: every member but asset(), which never changes, takes the item's own lock.
class AVPlayerItem : public NSObject {
public:
    /// The item of asset; none gives an item with no asset.
    explicit AVPlayerItem(std::shared_ptr<AVAsset> asset);
    /// The item of an AVURLAsset for URL.
    explicit AVPlayerItem(std::shared_ptr<NSURL> URL);

    /// Never changes.
    const std::shared_ptr<AVAsset>& asset() const { return asset_; }

    /// Indefinite until the host (or a test) says what it is.
    CMTime duration() const;
    /// A shorter duration pulls the position back to it; a longer one lets a stopped
    /// playback go on from where it stopped.
    void setDuration(CMTime duration);

    /// The position now, on the main run loop's clock.
    CMTime currentTime() const;
    /// Moves the position to time, kept between 0 and a numeric duration. A time that is not
    /// numeric is ignored.
    void seekToTime(CMTime time);

    /// False by default.
    bool isPlaybackBufferEmpty() const;
    void setPlaybackBufferEmpty(bool empty);

    /// None by default.
    std::shared_ptr<AVContentProposal> nextContentProposal() const;
    void setNextContentProposal(std::shared_ptr<AVContentProposal> proposal);

    /// Empty by default.
    std::vector<std::shared_ptr<AVMetadataItem>> externalMetadata() const;
    void setExternalMetadata(std::vector<std::shared_ptr<AVMetadataItem>> metadata);

    /// Empty by default.
    std::vector<std::shared_ptr<AVNavigationMarkersGroup>> navigationMarkerGroups() const;
    void setNavigationMarkerGroups(std::vector<std::shared_ptr<AVNavigationMarkersGroup>> groups);

    /// Why the item failed; none by default.
    std::shared_ptr<NSError> error() const;
    void setError(std::shared_ptr<NSError> error);
    /// Failed while an error is set; otherwise the status last set, unknown by default.
    AVPlayerItemStatus status() const;
    void setStatus(AVPlayerItemStatus status);

private:
    friend class AVPlayer;

    // The player's side, called with mutex_ held (and the player's own lock). An item plays
    // in one player at a time.
    bool isInPlayerLocked() const { return inPlayer_; }
    void joinPlayerLocked(float rate, NSTimeInterval now);
    void leavePlayerLocked(NSTimeInterval now);
    void setPlaybackRateLocked(float rate, NSTimeInterval now);

    CMTime positionLocked(NSTimeInterval now) const;
    CMTime clampedToPlayableRangeLocked(CMTime time) const;
    void rebaseLocked(NSTimeInterval now);

    const std::shared_ptr<AVAsset> asset_;

    // Guards every field below.
    mutable std::mutex mutex_;
    CMTime duration_ = kCMTimeIndefinite;
    // The position at the last change of rate, seek or duration, and the clock's time then:
    // the start of the current stretch of steady playback. Numeric, unless an absurd rate
    // ran it past the largest time (positive infinity).
    CMTime anchorPosition_ = kCMTimeZero;
    NSTimeInterval anchorClockTime_;
    // The rate of the player the item plays in; 0 outside a player.
    float playbackRate_ = 0;
    bool inPlayer_ = false;
    bool playbackBufferEmpty_ = false;
    std::shared_ptr<AVContentProposal> nextContentProposal_;
    std::vector<std::shared_ptr<AVMetadataItem>> externalMetadata_;
    std::vector<std::shared_ptr<AVNavigationMarkersGroup>> navigationMarkerGroups_;
    std::shared_ptr<NSError> error_;
    AVPlayerItemStatus status_ = AVPlayerItemStatus::unknown;
};
