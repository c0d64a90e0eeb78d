/*
 * Converts a rectangle from the superview's space, where frames are given, into window
 * coordinates, which a null target view stands for.
 */
#include "viewtree/attributes/UIView+AbsoluteFrame.h"

#include "core/RunOnMainThread.h"

#include <UIKit/UIView.h>

namespace velmora {

CGRect absoluteFrame(UIView& view, const CGRect& rect)
{
    return runOnMainThread([&] {
        if (const auto superview = view.superview())
            return superview->convertRect(rect, nullptr);
        return view.convertRect(rect, nullptr);
    });
}

} // namespace velmora
