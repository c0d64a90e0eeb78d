#pragma once

#include "viewtree/xpath/XPathSelector.h"

namespace velmora {

// The empty selector: no path, no components. The parent selector of the root view, and the
// selector of every view when a build writes no XPaths.
class NullXPathSelector final : public XPathSelector {
public:
    NullXPathSelector()
        : XPathSelector({}, {})
    {
    }
};

} // namespace velmora
