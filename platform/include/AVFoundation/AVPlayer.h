#pragma once

#include "ObjC/NSObject.h"

#include <memory>
#include <mutex>

class AVPlayerItem;
class NSError;
class NSURL;

/// Plays one item at a time at a rate: 1 plays forward, 0 pauses, a negative rate plays
/// backwards. The current item's position follows the rate (see AVPlayerItem). An item plays
/// in one player at a time; one taken out of its player, or whose player is destroyed,
/// stops where it is.
///
/// Any thread: the player takes its own lock, and its item's lock with it where the two
/// must agree; it calls out to nothing while holding them.
class AVPlayer : public NSObject {
public:
    /// A player with no item.
    AVPlayer() = default;
    /// A player of item; an item that plays in another player is refused, and the player
    /// has no item.
    explicit AVPlayer(std::shared_ptr<AVPlayerItem> item);
    /// A player of a new item for URL.
    explicit AVPlayer(std::shared_ptr<NSURL> URL);
    ~AVPlayer() override;

    /// None when the player has no item.
    std::shared_ptr<AVPlayerItem> currentItem() const;
    /// Plays item instead, at the player's rate; none leaves the player with no item. An item
    /// that plays in another player is refused, and the current item stays.
    void replaceCurrentItem(std::shared_ptr<AVPlayerItem> item);

    /// 0 by default.
    float rate() const;
    /// A rate that is not a finite number is ignored.
    void setRate(float rate);
    /// Sets the rate to 1.
    void play();
    /// Sets the rate to 0.
    void pause();

    /// Why the player failed; none by default.
    std::shared_ptr<NSError> error() const;
    void setError(std::shared_ptr<NSError> error);

private:
    // Guards currentItem_, rate_ and error_. Taken together with the current item's mutex
    // wherever the item's playback rate changes.
    mutable std::mutex mutex_;
    std::shared_ptr<AVPlayerItem> currentItem_;
    float rate_ = 0;
    std::shared_ptr<NSError> error_;
};
