#include "viewtree/UIView+VideoView.h"

#include "velmora/Velmora.h"
#include "viewtree/UIView+PlayerLayer.h"
#include "viewtree/UIView+ReadingScope.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIView.h>

namespace velmora {

bool isVideoView(UIView& view)
{
    return videoGrabbing(view) != nullptr || playerLayer(view) != nullptr;
}

} // namespace velmora
