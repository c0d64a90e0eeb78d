#include "viewtree/SuggestedElementsManager.h"

#include "viewtree/XMLSelectionResult.h"

#include <QuartzCore/CGRect.h>

#include <cstdint>

namespace velmora {

void SuggestedElementsManager::setSuggestions(const std::vector<XMLSelectionResult>& results)
{
    std::vector<ReflectedViewInfo> suggestions;
    for (const auto& result : results) {
        // A zero frame has nothing on screen to number.
        if (CGRectEqualToRect(result.elementFrame, CGRectZero))
            continue;
        suggestions.push_back(ReflectedViewInfo {result.elementFrame, result.selectedId, result.parentsIds,
            static_cast<std::int64_t>(suggestions.size()) + 1});
    }
    suggestedViews = std::move(suggestions);
}

} // namespace velmora
