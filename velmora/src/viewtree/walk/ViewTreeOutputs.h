#pragma once

#include "viewtree/walk/ViewTreeOutput.h"

#include <cassert>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace velmora {

// Several outputs of one walk, each given every element in turn; they must outlive it. Each must
// go into every element's children. Main thread only, like the walk.
class ViewTreeOutputs final : public ViewTreeOutput {
public:
    ViewTreeOutputs(std::initializer_list<std::reference_wrapper<ViewTreeOutput>> outputs)
        : outputs_(outputs)
    {
    }
    explicit ViewTreeOutputs(std::vector<std::reference_wrapper<ViewTreeOutput>> outputs)
        : outputs_(std::move(outputs))
    {
    }

    WalkOn openElement(ViewReading& reading, const ElementAttributes& attributes) override
    {
        for (ViewTreeOutput& output : outputs_) {
            [[maybe_unused]] const auto on = output.openElement(reading, attributes);
            assert(on == WalkOn::intoChildren && "each output of several goes into every element's children");
        }
        return WalkOn::intoChildren;
    }

    void closeElement(ViewReading& reading) override
    {
        for (ViewTreeOutput& output : outputs_)
            output.closeElement(reading);
    }

private:
    std::vector<std::reference_wrapper<ViewTreeOutput>> outputs_;
};

} // namespace velmora
