/*
 * Climbs the superview chain from the parent and stops at the first focused view; without a
 * superview the answer is false.
 */
#include "viewtree/attributes/UIView+FocusedAncestor.h"

#include <UIKit/UIView.h>

namespace velmora {

bool hasFocusedAncestor(const UIView& view)
{
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (ancestor->isFocused())
            return true;
    }
    return false;
}

} // namespace velmora
