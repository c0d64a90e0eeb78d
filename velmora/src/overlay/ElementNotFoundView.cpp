/*
 * Rounds the panel's corners again on each layout pass, in proportion to its current width.
 */
#include "overlay/ElementNotFoundView.h"

#include <QuartzCore/CALayer.h>

namespace velmora {

void ElementNotFoundView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (vwShaped)
        vwShaped->layer()->setCornerRadius(vwShaped->frame().size.width * coefCornerR);
}

} // namespace velmora
