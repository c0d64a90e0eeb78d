#pragma once

#include "viewtree/build/XMLBuilderParameter.h"

namespace velmora {

// The parameter of single-element builds: no controller information, no manager, an empty
// parent selector, neither XPaths nor children.
class NullViewXMLParameterInfo final : public XMLBuilderParameter {
public:
    NullViewXMLParameterInfo()
        : XMLBuilderParameter(nullptr, nullptr, nullptr, false, false)
    {
    }
};

} // namespace velmora
