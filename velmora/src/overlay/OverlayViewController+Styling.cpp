#include "overlay/ElementNotFoundView.h"
#include "overlay/OverlayViewController.h"
#include "overlay/VEBadgeView.h"

namespace velmora {

// FIXME: the badge and the notice keep their nibs' plain look until their styling is built;
// nothing else depends on it.
void OverlayViewController::styleBadgeView(VEBadgeView&)
{
}

void OverlayViewController::styleElementNotFoundView(ElementNotFoundView&)
{
}

} // namespace velmora
