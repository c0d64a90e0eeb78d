#pragma once

#include "viewtree/selection/XMLSelectionResult.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIWindow;

namespace velmora {

class SuggestedElementsManager;

// What one suggestion build of a window gives, all of the same tree.
struct SuggestionTree {
    // The elements marked suggested, in document order, as a parser of the XML text reads them.
    std::vector<XMLSelectionResult> suggestions;
    // The structure list's text, when asked for; none then also when a value is one the JSON
    // writer refuses.
    std::optional<std::string> structureList;
    // The XML text, when asked for.
    std::optional<std::string> xmlText;
    // The tree's depth in element levels.
    std::size_t depth = 0;
};

// The texts a suggestion build writes beside its suggestions.
struct SuggestionTreeTexts {
    bool structure = false;
    bool xml = false;
};

// The suggestion build of window, with its controller information: every view is an element,
// the views that manager may suggest carry all their attributes and "isSuggested", and the
// manager keeps the cells and elements suggested. One walk gives the suggestions and the texts.
// None when window is left out. Any thread: the views are read on the main thread, in one
// hand-over.
std::optional<SuggestionTree> buildSuggestionTree(
    UIWindow& window, const std::shared_ptr<SuggestedElementsManager>& manager, SuggestionTreeTexts texts);

} // namespace velmora
