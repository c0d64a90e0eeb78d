#pragma once

#include "core/presenter/ReflectedViewInfo.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

struct XMLSelectionResult;

// The memory of suggestion builds: cells already suggested, views marked suggested, and the
// current numbered suggestions. Used by one suggestion request at a time.
class SuggestedElementsManager final {
public:
    // Replaces the current suggestions with the results that have a frame, numbered from 1 in
    // their order; the empty list when none has.
    void setSuggestions(const std::vector<XMLSelectionResult>& results);

    // Reuse identifiers of the cells already suggested in the current build.
    std::set<std::string> suggestedCells;
    // Element identifiers of the views the current build marked suggested.
    std::set<std::string> proposableElements;
    // The current suggestions in order, each with its number; none until the first are set.
    std::optional<std::vector<ReflectedViewInfo>> suggestedViews;
};

} // namespace velmora
