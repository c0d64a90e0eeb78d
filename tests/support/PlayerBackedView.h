#pragma once

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIView.h>

#include <memory>
#include <utility>

/// A view whose own backing layer is a player layer, 100 by 50 points. Main thread only.
class PlayerBackedView final : public UIView {
public:
    explicit PlayerBackedView(std::shared_ptr<AVPlayerLayer> layer = std::make_shared<AVPlayerLayer>())
        : UIView(CGRectMake(0, 0, 100, 50), std::move(layer))
    {
    }
};
