/*
 * Derives one state by precedence: an error first, then a missing or ended item, then an empty
 * buffer, and the rate last.
 */
#include "velmora/VelmoraVideoGrabbing.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/CMTime.h>

namespace velmora {

VelmoraVideoState videoState(const AVPlayer& player)
{
    if (player.error())
        return VelmoraVideoState::error;
    const auto item = player.currentItem();
    if (!item)
        return VelmoraVideoState::finished;
    // An item at its end is finished whatever the rate says. An indefinite duration, as a live
    // stream has, sorts above any numeric time, so such an item goes on to the tests below.
    if (CMTimeCompare(item->currentTime(), item->duration()) >= 0)
        return VelmoraVideoState::finished;
    // The player may have let its item go since the first read.
    if (!player.currentItem())
        return VelmoraVideoState::undefined;
    // Tested before the rate, which can stay above 0 while the player waits for data.
    if (item->isPlaybackBufferEmpty())
        return VelmoraVideoState::buffering;
    const float rate = player.rate();
    if (rate > 0)
        return VelmoraVideoState::playing;
    if (rate < 0)
        return VelmoraVideoState::reversing;
    return VelmoraVideoState::paused;
}

} // namespace velmora
