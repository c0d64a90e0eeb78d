/*
 * Fixes the mirrored view's identifiers at construction, as they are const; the constructor taking
 * only a rectangle leaves both empty and logs an error.
 */
#include "overlay/SelectionView.h"

namespace velmora {

SelectionView::SelectionView(
    std::string reflectingViewId, std::set<std::string> reflectedSuperviews, const CGRect& frame)
    : UIView(frame)
    , reflectingViewId_(std::move(reflectingViewId))
    , reflectedSuperviews_(std::move(reflectedSuperviews))
{
}

SelectionView::SelectionView(const CGRect& frame)
    : UIView(frame)
{
    VELM_LOG(LogLevel::error, "SelectionView created in wrong ay");
}

} // namespace velmora
