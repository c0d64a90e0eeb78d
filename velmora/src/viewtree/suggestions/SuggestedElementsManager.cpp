/*
 * Keeps the current numbered suggestions behind one mutex; writers replace or empty the list, and
 * readers get a copy they can use without the lock.
 */
#include "viewtree/suggestions/SuggestedElementsManager.h"

#include "viewtree/selection/XMLSelectionResult.h"

#include <QuartzCore/CGRect.h>

#include <cstdint>
#include <mutex>

namespace velmora {

void SuggestedElementsManager::setSuggestions(const std::vector<XMLSelectionResult>& results)
{
    std::vector<ReflectedViewInfo> suggestions;
    for (const auto& result : results) {
        // A zero frame has nothing on screen to number.
        if (CGRectEqualToRect(result.elementFrame, CGRectZero))
            continue;
        // The number counts the kept entries: if the second of three results has a zero frame, the
        // first and third get 1 and 2.
        suggestions.push_back(ReflectedViewInfo {result.elementFrame, result.selectedId, result.parentsIds,
            static_cast<std::int64_t>(suggestions.size()) + 1});
    }
    // The list is built before locking, so readers wait only for the move.
    std::scoped_lock lock(suggestedViewsMutex_);
    suggestedViews_ = std::move(suggestions);
}

std::optional<std::vector<ReflectedViewInfo>> SuggestedElementsManager::suggestedViews() const
{
    std::scoped_lock lock(suggestedViewsMutex_);
    return suggestedViews_;
}

void SuggestedElementsManager::clearSuggestedViews()
{
    std::scoped_lock lock(suggestedViewsMutex_);
    // An unset list stays unset, so "never set" and "emptied" remain distinct.
    if (suggestedViews_)
        suggestedViews_->clear();
}

} // namespace velmora
