#include "viewtree/UIView+SuggestableElements.h"

namespace velmora {

// FIXME: the per-class suggestion rules are not built yet: no view is suggested so far, and
// every view lets the manager pass to its subviews.
bool canBeSuggestedBy(UIView&, SuggestedElementsManager&)
{
    return false;
}

bool canHaveSuggestedSubviewsBy(UIView&, SuggestedElementsManager&)
{
    return true;
}

} // namespace velmora
