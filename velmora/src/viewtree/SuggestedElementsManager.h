#pragma once

#include "core/presenter/ReflectedViewInfo.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// The memory of suggestion builds: cells already suggested, views marked suggested, and the
// current numbered suggestions. FIXME: only the state exists so far; the suggestion rules and
// builds are not built yet, and nothing fills it.
class SuggestedElementsManager final {
public:
    // Reuse identifiers of the cells already suggested in the current build.
    std::set<std::string> suggestedCells;
    // Element identifiers of the views the current build marked suggested.
    std::set<std::string> proposableElements;
    // The current suggestions in order, each with its number; none until the first are set.
    std::optional<std::vector<ReflectedViewInfo>> suggestedViews;
};

} // namespace velmora
