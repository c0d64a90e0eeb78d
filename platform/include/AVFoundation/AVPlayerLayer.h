#pragma once

#include "QuartzCore/CALayer.h"

#include <memory>
#include <mutex>

class AVPlayer;

/// A layer that shows what its player plays, holding the player strongly. Main thread only,
/// like every layer, except player() and setPlayer(), which any thread may call: players
/// are inspected from worker threads.
class AVPlayerLayer : public CALayer {
public:
    AVPlayerLayer() = default;
    explicit AVPlayerLayer(std::shared_ptr<AVPlayer> player);

    /// None by default. Any thread.
    std::shared_ptr<AVPlayer> player() const;
    /// Any thread.
    void setPlayer(std::shared_ptr<AVPlayer> player);

private:
    // Guards player_.
    mutable std::mutex playerMutex_;
    std::shared_ptr<AVPlayer> player_;
};
