#include "viewtree/UIView+Frame.h"

#include "core/RunOnMainThread.h"

#include <UIKit/UIImageView.h>
#include <UIKit/UILayoutGuide.h>

namespace velmora {

namespace {

bool hasFocusedAncestor(const UIView& view)
{
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (ancestor->isFocused())
            return true;
    }
    return false;
}

CGRect frameOnMain(UIView& view)
{
    const CGRect frame = view.frame();
    auto* imageView = dynamic_cast<UIImageView*>(&view);
    if (!imageView || !imageView->adjustsImageWhenAncestorFocused() || !hasFocusedAncestor(view))
        return frame;
    const CGRect guide = imageView->focusedFrameGuide()->layoutFrame();
    return CGRectMake(frame.origin.x + guide.origin.x, frame.origin.y + guide.origin.y, guide.size.width,
        guide.size.height);
}

} // namespace

CGRect velmoraFrame(UIView& view)
{
    return runOnMainThread([&] { return frameOnMain(view); });
}

} // namespace velmora
