#include "AVPlayerLayerView.h"

#include "AVFoundation/AVPlayerLayer.h"

AVPlayerLayerView::AVPlayerLayerView(const CGRect& frame)
    : UIView(frame)
    , playerLayer_(std::make_shared<AVPlayerLayer>())
{
    // The backing layer already lives in its shared_ptr, so it can take a sublayer here.
    playerLayer_->setFrame(bounds());
    layer()->addSublayer(playerLayer_);
}

void AVPlayerLayerView::layoutSubviews()
{
    UIView::layoutSubviews();
    playerLayer_->setFrame(bounds());
}
