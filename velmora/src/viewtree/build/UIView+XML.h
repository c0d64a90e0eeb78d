#pragma once

#include "viewtree/build/XMLWrapper.h"
#include "viewtree/walk/ViewTreeWalk.h"

#include <optional>

class UIView;

namespace velmora {

class XMLBuildOption;
class XMLBuilderParameter;

// The element of view and, unless the option is element, of everything below it; none when view
// is left out: the overlay's root, or the first view of a build whose controller presents
// another. Any thread: the views are read on the main thread, in one hand-over.
std::optional<XMLWrapper> buildXMLWrapper(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter);

// How a build with option from parameter walks the tree: the overlay left out, the start view
// alone for the element option, the start view left out when the parameter's controller
// information says it presents another.
ViewTreeRules buildRules(const XMLBuildOption& option, const XMLBuilderParameter& parameter);

} // namespace velmora
