#pragma once

#include "core/presenter/ReflectedViewInfo.h"

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

struct XMLSelectionResult;

// The memory of suggestion builds: cells already suggested, views marked suggested, and the
// current numbered suggestions. The cell and view memories serve one suggestion request at a
// time, on the command queue; the current suggestions are also read on main, when a command is
// made, so they are guarded.
class SuggestedElementsManager final {
public:
    // Replaces the current suggestions with the results that have a frame, numbered from 1 in
    // their order; the empty list when none has. Any thread.
    void setSuggestions(const std::vector<XMLSelectionResult>& results);
    // The current suggestions in order, each with its number; none until the first are set.
    // Any thread.
    std::optional<std::vector<ReflectedViewInfo>> suggestedViews() const;
    // Empties the current suggestions, when there are any. Any thread.
    void clearSuggestedViews();

    // Reuse identifiers of the cells already suggested in the current build.
    std::set<std::string> suggestedCells;
    // Element identifiers of the views the current build marked suggested.
    std::set<std::string> proposableElements;

private:
    mutable std::mutex suggestedViewsMutex_; // guards suggestedViews_
    std::optional<std::vector<ReflectedViewInfo>> suggestedViews_;
};

} // namespace velmora
