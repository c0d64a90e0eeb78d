/*
 * Works out the frame reported for a view, replacing it with the focused rectangle for an image
 * view that adjusts under a focused ancestor.
 */
#include "viewtree/attributes/UIView+Frame.h"

#include "core/RunOnMainThread.h"
#include "viewtree/attributes/UIView+FocusedAncestor.h"

#include <UIKit/UIImageView.h>
#include <UIKit/UILayoutGuide.h>

namespace velmora {

namespace {

CGRect frameOnMain(UIView& view)
{
    const CGRect frame = view.frame();
    auto* imageView = dynamic_cast<UIImageView*>(&view);
    if (!imageView || !imageView->adjustsImageWhenAncestorFocused() || !hasFocusedAncestor(view))
        return frame;
    const CGRect guide = imageView->focusedFrameGuide()->layoutFrame();
    // The guide is relative to the view, so its origin is added to the frame's: a frame at (100,
    // 50) with a guide of (-10, -5, 220, 110) gives (90, 45, 220, 110).
    return CGRectMake(frame.origin.x + guide.origin.x, frame.origin.y + guide.origin.y, guide.size.width,
        guide.size.height);
}

} // namespace

CGRect velmoraFrame(UIView& view)
{
    return runOnMainThread([&] { return frameOnMain(view); });
}

} // namespace velmora
