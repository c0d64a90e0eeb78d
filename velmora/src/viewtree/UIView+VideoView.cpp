#include "viewtree/UIView+VideoView.h"

#include "velmora/Velmora.h"
#include "viewtree/UIView+PlayerLayer.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIView.h>

namespace velmora {

bool isVideoView(UIView& view)
{
    return dynamic_cast<const VelmoraVideoGrabbing*>(&view) != nullptr || playerLayer(view) != nullptr;
}

} // namespace velmora
