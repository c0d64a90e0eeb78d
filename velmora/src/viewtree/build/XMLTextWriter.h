#pragma once

#include "viewtree/walk/OutputSizes.h"
#include "viewtree/walk/ViewTreeOutput.h"

#include <cstddef>
#include <string>

namespace velmora {

// Writes the elements a walk opens as the view tree's XML text, in the form XMLElement's
// xmlString() gives: one element a line, indented by TABs, attributes in their names' order,
// every line ended by LF. Main thread only, like the walk.
class XMLTextWriter final : public ViewTreeOutput {
public:
    // kind: which texts this one is sized like.
    explicit XMLTextWriter(OutputKind kind);

    WalkOn openElement(ViewReading& reading, const ElementAttributes& attributes) override;
    void closeElement(ViewReading& reading) override;

    std::string take();

private:
    OutputKind kind_;
    std::string text_;
    std::size_t level_ = 0;
    // The last element opened has had no child yet: its opening line is not finished.
    bool isOpening_ = false;
};

} // namespace velmora
