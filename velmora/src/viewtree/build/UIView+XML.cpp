/*
 * Turns a view into an element tree in one walk, with a reader that supplies each element's
 * attributes and a builder that assembles the elements; option and parameter also set the walk's
 * rules.
 */
#include "viewtree/build/UIView+XML.h"

#include "viewtree/build/ElementTreeBuilder.h"
#include "viewtree/build/XMLAttributeProviders.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLBuilderParameter.h"
#include "viewtree/selection/XMLAdapter.h"

#include <utility>

namespace velmora {

ViewTreeRules buildRules(const XMLBuildOption& option, const XMLBuilderParameter& parameter)
{
    ViewTreeRules rules;
    rules.startViewOnly = option.optionCase() == XMLBuildOption::Case::element;
    // A bare pointer: the parameter must outlive every walk that uses these rules.
    rules.controllerInfo = parameter.controllerInfo().get();
    return rules;
}

std::optional<XMLWrapper> buildXMLWrapper(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter)
{
    XMLBuildReader reader(option, parameter);
    ElementTreeBuilder tree;
    if (!walkViewTree(view, buildRules(option, parameter), &reader, tree))
        return std::nullopt;
    return XMLWrapper(tree.take());
}

} // namespace velmora
