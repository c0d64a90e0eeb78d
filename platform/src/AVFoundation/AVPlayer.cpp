/*
 * Holds one current item and a rate, and passes rate changes on to the item, which does the
 * position arithmetic. An item can join while it is marked as being in no player, and it leaves
 * before another takes its place. Changes that touch both sides hold the player's mutex_ and the
 * item's together; the constructor and destructor take just the item's.
 */
#include "AVFoundation/AVPlayer.h"

#include "AVFoundation/AVPlayerItem.h"
#include "Foundation/NSRunLoop.h"

#include <cmath>
#include <utility>

static NSTimeInterval clockNow()
{
    return NSRunLoop::mainRunLoop().now();
}

AVPlayer::AVPlayer(std::shared_ptr<AVPlayerItem> item)
{
    if (!item)
        return;
    // Test and join happen under one lock, so two players cannot both claim the item.
    std::scoped_lock lock(item->mutex_);
    if (item->isInPlayerLocked())
        return;
    item->joinPlayerLocked(rate_, clockNow());
    currentItem_ = std::move(item);
}

AVPlayer::AVPlayer(std::shared_ptr<NSURL> URL)
    : AVPlayer(std::make_shared<AVPlayerItem>(std::move(URL)))
{
}

AVPlayer::~AVPlayer()
{
    if (!currentItem_)
        return;
    std::scoped_lock lock(currentItem_->mutex_);
    currentItem_->leavePlayerLocked(clockNow());
}

std::shared_ptr<AVPlayerItem> AVPlayer::currentItem() const
{
    std::scoped_lock lock(mutex_);
    return currentItem_;
}

void AVPlayer::replaceCurrentItem(std::shared_ptr<AVPlayerItem> item)
{
    const NSTimeInterval now = clockNow();
    for (;;) {
        const auto previous = currentItem();
        // Also keeps the scoped_lock below from being given one mutex twice.
        if (previous == item)
            return;
        // Stand-ins for the locks of absent items, so that one scoped_lock takes all three.
        std::mutex noPrevious;
        std::mutex noNext;
        std::scoped_lock lock(mutex_, previous ? previous->mutex_ : noPrevious, item ? item->mutex_ : noNext);
        if (currentItem_ != previous)
            continue; // replaced meanwhile: start over with the new one
        // An item that is already in a player is refused, and the current one stays.
        if (item && item->isInPlayerLocked())
            return;
        if (previous)
            previous->leavePlayerLocked(now);
        if (item)
            item->joinPlayerLocked(rate_, now);
        // previous, declared before the lock, keeps the old item and its locked mutex alive until
        // the lock is released.
        currentItem_ = std::move(item);
        return;
    }
}

float AVPlayer::rate() const
{
    std::scoped_lock lock(mutex_);
    return rate_;
}

void AVPlayer::setRate(float rate)
{
    // NaN or infinity would spoil the position sums, so the old rate stays.
    if (!std::isfinite(rate))
        return;
    const NSTimeInterval now = clockNow();
    for (;;) {
        const auto item = currentItem();
        std::mutex noItem; // stands in for the lock of an absent item
        std::scoped_lock lock(mutex_, item ? item->mutex_ : noItem);
        if (currentItem_ != item)
            continue; // replaced meanwhile: start over with the new one
        rate_ = rate;
        if (item)
            item->setPlaybackRateLocked(rate, now);
        return;
    }
}

void AVPlayer::play()
{
    // Goes to rate 1 even if the rate was 2 before.
    setRate(1);
}

void AVPlayer::pause()
{
    setRate(0);
}

std::shared_ptr<NSError> AVPlayer::error() const
{
    std::scoped_lock lock(mutex_);
    return error_;
}

void AVPlayer::setError(std::shared_ptr<NSError> error)
{
    std::scoped_lock lock(mutex_);
    error_ = std::move(error);
}
