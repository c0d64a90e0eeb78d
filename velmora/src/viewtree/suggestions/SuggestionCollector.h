#pragma once

#include "viewtree/build/XMLElement.h"
#include "viewtree/selection/XMLSelectionResult.h"
#include "viewtree/walk/ViewTreeOutput.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// Collects the elements of a walk that a suggestion build marks suggested ("isSuggested"
// "true"), in document order, each described as a parser of the tree's XML text reads it back:
// its attributes and the "_id" of every element above it. Main thread only, like the walk.
class SuggestionCollector final : public ViewTreeOutput {
public:
    WalkOn openElement(ViewReading& reading, const ElementAttributes& attributes) override;
    void closeElement(ViewReading& reading) override;

    // The suggested elements' descriptions, in document order; totalCount is their number.
    std::vector<XMLSelectionResult> take();

private:
    struct Suggested {
        std::string name;
        XMLAttributeMap attributes;
        std::set<std::string> parentsIds;
    };

    // The "_id" of each open element, by level, as the walk gave it; each level's storage is
    // kept from one element to the next.
    std::vector<std::string> openIdentifiers_;
    std::vector<bool> hasIdentifier_;
    std::size_t openLevels_ = 0;
    std::vector<Suggested> suggested_;
};

} // namespace velmora
