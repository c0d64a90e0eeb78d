#include "overlay/OverlayViewController.h"

namespace velmora {

// FIXME: selection and suggestion frames are not drawn yet, so there is nothing to hide, remove
// or move; the pointer is moved by movePointerTo() alone.
void OverlayViewController::showSelection(const ReflectedViewInfo&, bool, bool, bool)
{
}

void OverlayViewController::hideSelection()
{
}

void OverlayViewController::showSuggestions(const std::vector<ReflectedViewInfo>&, bool)
{
}

void OverlayViewController::removeSuggestions()
{
}

void OverlayViewController::removeOverlays(const std::string&)
{
}

void OverlayViewController::reflectViewChange(bool, const std::string&, const CGRect&)
{
}

} // namespace velmora
