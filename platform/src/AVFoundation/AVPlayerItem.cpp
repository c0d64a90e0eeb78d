/*
 * Computes the playback position on demand instead of advancing it step by step. An anchor pairs a
 * position with a clock reading; the current position is the anchor plus elapsed time times rate,
 * kept within the playable range. The formula knows one rate and one duration, so a change of
 * either first rebases, which folds the stretch so far into a new anchor. Methods ending in Locked
 * expect the caller to hold mutex_.
 */
#include "AVFoundation/AVPlayerItem.h"

#include "AVFoundation/AVURLAsset.h"
#include "Foundation/NSRunLoop.h"

#include <algorithm>
#include <utility>

// Positions read during playback count nanoseconds, so that milliseconds are exact.
constexpr CMTimeScale playbackTimescale = 1'000'000'000;

static NSTimeInterval clockNow()
{
    return NSRunLoop::mainRunLoop().now();
}

AVPlayerItem::AVPlayerItem(std::shared_ptr<AVAsset> asset)
    : asset_(std::move(asset))
    , anchorClockTime_(clockNow())
{
}

AVPlayerItem::AVPlayerItem(std::shared_ptr<NSURL> URL)
    : AVPlayerItem(std::make_shared<AVURLAsset>(std::move(URL)))
{
}

CMTime AVPlayerItem::duration() const
{
    std::scoped_lock lock(mutex_);
    return duration_;
}

void AVPlayerItem::setDuration(CMTime duration)
{
    const NSTimeInterval now = clockNow();
    std::scoped_lock lock(mutex_);
    // The stretch so far played under the old duration, which may have stopped it.
    rebaseLocked(now);
    // With a duration of 10 s, 15 s of play at rate 1 stop at 10 s; after a change to 20 s, play
    // continues from 10 s, not from 15 s.
    duration_ = duration;
    anchorPosition_ = clampedToPlayableRangeLocked(anchorPosition_);
}

CMTime AVPlayerItem::currentTime() const
{
    const NSTimeInterval now = clockNow();
    std::scoped_lock lock(mutex_);
    return positionLocked(now);
}

void AVPlayerItem::seekToTime(CMTime time)
{
    // Invalid, indefinite and infinite times are ignored.
    if (!CMTIME_IS_NUMERIC(time))
        return;
    const NSTimeInterval now = clockNow();
    std::scoped_lock lock(mutex_);
    // No rebase here: the old stretch is dropped, and playback goes on from the new position at
    // the unchanged rate.
    anchorPosition_ = clampedToPlayableRangeLocked(time);
    anchorClockTime_ = now;
}

bool AVPlayerItem::isPlaybackBufferEmpty() const
{
    std::scoped_lock lock(mutex_);
    return playbackBufferEmpty_;
}

void AVPlayerItem::setPlaybackBufferEmpty(bool empty)
{
    std::scoped_lock lock(mutex_);
    playbackBufferEmpty_ = empty;
}

std::shared_ptr<AVContentProposal> AVPlayerItem::nextContentProposal() const
{
    std::scoped_lock lock(mutex_);
    return nextContentProposal_;
}

void AVPlayerItem::setNextContentProposal(std::shared_ptr<AVContentProposal> proposal)
{
    std::scoped_lock lock(mutex_);
    nextContentProposal_ = std::move(proposal);
}

std::vector<std::shared_ptr<AVMetadataItem>> AVPlayerItem::externalMetadata() const
{
    std::scoped_lock lock(mutex_);
    return externalMetadata_;
}

void AVPlayerItem::setExternalMetadata(std::vector<std::shared_ptr<AVMetadataItem>> metadata)
{
    std::scoped_lock lock(mutex_);
    externalMetadata_ = std::move(metadata);
}

std::vector<std::shared_ptr<AVNavigationMarkersGroup>> AVPlayerItem::navigationMarkerGroups() const
{
    std::scoped_lock lock(mutex_);
    return navigationMarkerGroups_;
}

void AVPlayerItem::setNavigationMarkerGroups(std::vector<std::shared_ptr<AVNavigationMarkersGroup>> groups)
{
    std::scoped_lock lock(mutex_);
    navigationMarkerGroups_ = std::move(groups);
}

std::shared_ptr<NSError> AVPlayerItem::error() const
{
    std::scoped_lock lock(mutex_);
    return error_;
}

void AVPlayerItem::setError(std::shared_ptr<NSError> error)
{
    std::scoped_lock lock(mutex_);
    error_ = std::move(error);
}

AVPlayerItemStatus AVPlayerItem::status() const
{
    std::scoped_lock lock(mutex_);
    // An error hides status_ without changing it, so clearing the error brings the stored status
    // back.
    return error_ ? AVPlayerItemStatus::failed : status_;
}

void AVPlayerItem::setStatus(AVPlayerItemStatus status)
{
    std::scoped_lock lock(mutex_);
    status_ = status;
}

void AVPlayerItem::joinPlayerLocked(float rate, NSTimeInterval now)
{
    inPlayer_ = true;
    // The rebase inside moves the clock anchor to now, so time before joining is not counted at
    // the player's rate.
    setPlaybackRateLocked(rate, now);
}

void AVPlayerItem::leavePlayerLocked(NSTimeInterval now)
{
    // Freezes the position at now, where the next player to take the item picks it up.
    setPlaybackRateLocked(0, now);
    inPlayer_ = false;
}

void AVPlayerItem::setPlaybackRateLocked(float rate, NSTimeInterval now)
{
    rebaseLocked(now);
    playbackRate_ = rate;
}

CMTime AVPlayerItem::positionLocked(NSTimeInterval now) const
{
    // The clock is read before the lock is taken, so another thread may have anchored the
    // stretch at a later reading; and a replaced clock may be behind. No time passes then.
    const NSTimeInterval elapsed = std::max(0.0, now - anchorClockTime_);
    // The anchor is returned as it is, so a paused item reports a seek within range exactly, with
    // no rounding through double.
    if (playbackRate_ == 0 || elapsed == 0)
        return anchorPosition_;
    // Anchor 10 s, rate 2 and 3 s elapsed give 16 s; anchor 2 s, rate -1 and 5 s elapsed give -3
    // s, which is clamped to zero.
    const double seconds = CMTimeGetSeconds(anchorPosition_) + elapsed * playbackRate_;
    return clampedToPlayableRangeLocked(CMTimeMakeWithSeconds(seconds, playbackTimescale));
}

CMTime AVPlayerItem::clampedToPlayableRangeLocked(CMTime time) const
{
    // Without a numeric duration there is no upper end. The test against zero comes last, so a
    // negative duration gives zero as well.
    if (CMTIME_IS_NUMERIC(duration_) && CMTimeCompare(time, duration_) > 0)
        time = duration_;
    return CMTimeCompare(time, kCMTimeZero) < 0 ? kCMTimeZero : time;
}

void AVPlayerItem::rebaseLocked(NSTimeInterval now)
{
    // Must come before the clock update, since positionLocked() still needs the old reading.
    anchorPosition_ = positionLocked(now);
    anchorClockTime_ = now;
}
