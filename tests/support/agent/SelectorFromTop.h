#pragma once

#include "viewtree/xpath/NullXPathSelector.h"
#include "viewtree/xpath/UIView+XPath.h"
#include "viewtree/xpath/XPathSelector.h"

#include <UIKit/UIView.h>

#include <memory>

/// For agent tests: the selector a tree build gives view, each step from the top of its tree
/// down, the top one below the empty selector. Main thread only.
inline std::shared_ptr<velmora::XPathSelector> selectorFromTop(UIView& view)
{
    const auto superview = view.superview();
    return velmora::generateCleverXPathWithParent(
        view, superview ? *selectorFromTop(*superview) : velmora::NullXPathSelector());
}
