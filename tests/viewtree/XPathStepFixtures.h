#pragma once

#include "viewtree/xpath/NullXPathSelector.h"
#include "viewtree/xpath/UIView+XPath.h"
#include "viewtree/xpath/XPathSelector.h"

#include <UIKit/UIView.h>

#include <memory>

/// For tests of XPath steps. Main thread only.

/// A new View added on top of parent's subviews.
template <typename View> std::shared_ptr<View> addTo(const std::shared_ptr<UIView>& parent)
{
    auto view = std::make_shared<View>();
    parent->addSubview(view);
    return view;
}

/// The selector a tree build gives view: each step from the top of its tree down, the top one
/// below the empty selector.
inline std::shared_ptr<velmora::XPathSelector> selectorFromTop(UIView& view)
{
    const auto superview = view.superview();
    return velmora::generateCleverXPathWithParent(
        view, superview ? *selectorFromTop(*superview) : velmora::NullXPathSelector());
}
