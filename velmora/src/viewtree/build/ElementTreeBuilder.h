#pragma once

#include "viewtree/walk/ViewTreeOutput.h"

#include <memory>
#include <vector>

namespace velmora {

class XMLAdapter;

// Builds the elements a walk opens into a tree of XMLAdapter and XMLElement: each element
// named after its view's class, with its attributes, its children's elements appended in order.
// Main thread only, like the walk.
class ElementTreeBuilder final : public ViewTreeOutput {
public:
    WalkOn openElement(ViewReading& reading, const ElementAttributes& attributes) override;
    void closeElement(ViewReading& reading) override;

    // The first element's adapter, with the tree below it; none before it was closed.
    std::shared_ptr<XMLAdapter> take() { return std::move(root_); }

private:
    struct Open {
        std::shared_ptr<XMLAdapter> adapter;
        std::vector<std::shared_ptr<XMLAdapter>> children;
    };
    std::vector<Open> open_;
    std::shared_ptr<XMLAdapter> root_;
};

} // namespace velmora
