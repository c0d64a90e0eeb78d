/*
 * Fills each answer on first request and keeps it, so a later change to the view goes unseen by
 * the same reading.
 */
#include "viewtree/walk/ViewReading.h"

#include "velmora/VelmoraVideoGrabbing.h"
#include "viewtree/attributes/UIView+AbsoluteFrame.h"
#include "viewtree/attributes/UIView+Frame.h"
#include "viewtree/video/UIView+PlayerLayer.h"
#include "viewtree/walk/ViewClasses.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIView.h>

namespace velmora {

const std::string& ViewReading::className()
{
    if (viewClass_)
        return viewClass_->name;
    if (!className_)
        className_ = view_->className();
    return *className_;
}

const VelmoraVideoGrabbing* ViewReading::videoGrabbing()
{
    // The outer optional records that the test ran, a null inside it that the view does not adopt,
    // so a negative answer is kept too.
    if (!videoGrabbing_)
        videoGrabbing_ = viewClass_ && !viewClass_->adoptsVideoGrabbing
            ? nullptr
            : dynamic_cast<const VelmoraVideoGrabbing*>(view_);
    return *videoGrabbing_;
}

const CGRect& ViewReading::frame()
{
    if (!frame_)
        frame_ = velmoraFrame(*view_);
    return *frame_;
}

const CGRect& ViewReading::absoluteFrame()
{
    // Qualified because the member of the same name hides the free function.
    if (!absoluteFrame_)
        absoluteFrame_ = velmora::absoluteFrame(*view_, frame());
    return *absoluteFrame_;
}

const std::shared_ptr<AVPlayerLayer>& ViewReading::playerLayer()
{
    if (!playerLayer_)
        playerLayer_ = classes_ ? findAVPlayerLayer(*view_, *classes_) : findAVPlayerLayer(*view_);
    return *playerLayer_;
}

bool ViewReading::isVideoView()
{
    // The layer search is skipped when the view itself adopts VelmoraVideoGrabbing.
    return videoGrabbing() != nullptr || playerLayer() != nullptr;
}

} // namespace velmora
