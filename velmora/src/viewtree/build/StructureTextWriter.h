#pragma once

#include "viewtree/walk/ViewTreeOutput.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Writes the structure list, [node object], of the elements a walk opens, as the JSON writer
// writes the structure dictionary of those elements, without a JSON tree: each element's node
// is opened with its attributes and closed with its name after its children's. Main thread
// only, like the walk.
class StructureTextWriter final : public ViewTreeOutput {
public:
    StructureTextWriter();

    WalkOn openElement(ViewReading& reading, const ElementAttributes& attributes) override;
    void closeElement(ViewReading& reading) override;

    // What the walk's calls come to, for an element with these attributes and this name.
    void openNode(const ElementAttributes& attributes);
    void closeNode(std::string_view name);

    // The list's text; none when a value is one the JSON writer refuses (a text that is no
    // UTF-8, a number that is not finite).
    std::optional<std::string> take();

private:
    std::string text_;
    bool isWritable_ = true;
};

} // namespace velmora
