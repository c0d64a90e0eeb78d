#include "AVFoundation/AVPlayerLayer.h"

#include <utility>

AVPlayerLayer::AVPlayerLayer(std::shared_ptr<AVPlayer> player)
    : player_(std::move(player))
{
}

std::shared_ptr<AVPlayer> AVPlayerLayer::player() const
{
    std::scoped_lock lock(playerMutex_);
    return player_;
}

void AVPlayerLayer::setPlayer(std::shared_ptr<AVPlayer> player)
{
    std::scoped_lock lock(playerMutex_);
    // The old player goes out with the argument, after the lock is released.
    player_.swap(player);
}
