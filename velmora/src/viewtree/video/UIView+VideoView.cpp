/*
 * Answers through a temporary ViewReading, so both ways of asking share one test.
 */
#include "viewtree/video/UIView+VideoView.h"

#include "viewtree/walk/ViewReading.h"

namespace velmora {

bool isVideoView(UIView& view)
{
    return ViewReading(view).isVideoView();
}

} // namespace velmora
