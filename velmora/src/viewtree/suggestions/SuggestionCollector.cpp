/*
 * Gathers suggested elements during a walk by keeping a stack of the open elements' identifiers.
 * openElement records a marked element with the identifiers above it and then pushes its own
 * level, which closeElement pops. take describes what was gathered once the total is known. Each
 * opened element must be closed, or later ones get wrong parents.
 */
#include "viewtree/suggestions/SuggestionCollector.h"

#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/suggestions/ParsedAttributeValue.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/ViewReading.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace velmora {

WalkOn SuggestionCollector::openElement(ViewReading& reading, const ElementAttributes& attributes)
{
    if (const auto* marked = attributes.find(XMLAttribute::isSuggested); marked && *marked == "true") {
        Suggested suggested {reading.className(), attributes.map(), {}};
        for (auto& [name, value] : suggested.attributes)
            value = parsedAttributeValue(value);
        // The element's own level is not pushed yet, so only the levels above it are read.
        for (std::size_t level = 0; level < openLevels_; ++level)
            if (hasIdentifier_[level])
                suggested.parentsIds.insert(parsedAttributeValue(openIdentifiers_[level]));
        suggested_.push_back(std::move(suggested));
    }
    if (openLevels_ == openIdentifiers_.size()) {
        openIdentifiers_.emplace_back();
        hasIdentifier_.push_back(false);
    }
    const auto* identifier = attributes.find(XMLAttribute::identifier);
    // The flag is set anew for each element, since the string may still hold the identifier of an
    // earlier one at this level.
    hasIdentifier_[openLevels_] = identifier != nullptr;
    if (identifier)
        openIdentifiers_[openLevels_].assign(*identifier);
    ++openLevels_;
    return WalkOn::intoChildren;
}

void SuggestionCollector::closeElement(ViewReading&)
{
    --openLevels_;
}

std::vector<XMLSelectionResult> SuggestionCollector::take()
{
    std::vector<XMLSelectionResult> results;
    results.reserve(suggested_.size());
    // Taken before the loop so that each result carries the full number: with three suggestions,
    // all three get 3.
    const auto count = static_cast<std::int64_t>(suggested_.size());
    for (auto& suggested : suggested_) {
        const XMLAdapter element(
            std::make_shared<XMLElement>(std::move(suggested.name), std::move(suggested.attributes)));
        results.emplace_back(element, count, XMLAdapterError::noError, std::move(suggested.parentsIds));
    }
    suggested_.clear();
    return results;
}

} // namespace velmora
