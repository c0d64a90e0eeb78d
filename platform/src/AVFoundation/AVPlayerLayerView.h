#pragma once

#include "UIKit/UIView.h"

#include <memory>

class AVPlayerLayer;

/// The view of a player view controller that shows the video: an AVPlayerLayer as a direct
/// sublayer of its own layer, kept as large as its bounds. Main thread only.
class AVPlayerLayerView final : public UIView {
public:
    explicit AVPlayerLayerView(const CGRect& frame);

    const std::shared_ptr<AVPlayerLayer>& playerLayer() const { return playerLayer_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<AVPlayerLayer> playerLayer_;
};
