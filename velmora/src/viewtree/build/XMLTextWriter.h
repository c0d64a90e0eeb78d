#pragma once

#include "viewtree/walk/ViewTreeOutput.h"

#include <cstddef>
#include <string>

namespace velmora {

// Writes the elements a walk opens as the view tree's XML text, in the form XMLElement's
// xmlString() gives: one element a line, indented by TABs, attributes in their names' order,
// every line ended by LF. Main thread only, like the walk.
class XMLTextWriter final : public ViewTreeOutput {
public:
    WalkOn openElement(ViewReading& reading, const ElementAttributes& attributes) override;
    void closeElement(ViewReading& reading) override;

    std::string take() { return std::move(text_); }

private:
    std::string text_;
    std::size_t level_ = 0;
    // The last element opened has had no child yet: its opening line is not finished.
    bool isOpening_ = false;
};

} // namespace velmora
