/*
 * Refuses focus and answers every hit test with no view.
 */
#include "core/presenter/OverlayView.h"

namespace velmora {

bool OverlayView::canBecomeFocused() const
{
    return false;
}

std::shared_ptr<UIView> OverlayView::hitTest(CGPoint)
{
    return nullptr;
}

} // namespace velmora
