#include "viewtree/build/UIView+XMLText.h"

#include "viewtree/ViewTreeDepth.h"
#include "viewtree/XMLBuildOption.h"
#include "viewtree/build/StructureTextWriter.h"
#include "viewtree/build/UIView+XML.h"
#include "viewtree/build/XMLAttributeProviders.h"
#include "viewtree/build/XMLTextWriter.h"
#include "viewtree/walk/ViewTreeOutputs.h"

#include <utility>

namespace velmora {

// A build's rules, stopping where the parser would: no depth makes the text (its indentation)
// grow without bound, and a tree too deep is refused before it is parsed.
static ViewTreeRules textRules(const XMLBuildOption& option, const XMLBuilderParameter& parameter)
{
    auto rules = buildRules(option, parameter);
    rules.depthLimit = viewTreeDepthLimit;
    return rules;
}

std::optional<XMLText> buildXMLText(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter)
{
    XMLBuildReader reader(option, parameter);
    XMLTextWriter writer;
    const auto depth = walkViewTree(view, textRules(option, parameter), &reader, writer);
    if (!depth)
        return std::nullopt;
    return XMLText {writer.take(), *depth};
}

std::optional<XMLAndStructureText> buildBasicXMLAndStructureText(
    UIView& view, const XMLBuilderParameter& parameter)
{
    const auto option = XMLBuildOption::basic();
    XMLBuildReader reader(option, parameter);
    XMLTextWriter xml;
    StructureTextWriter structure;
    ViewTreeOutputs outputs {xml, structure};
    const auto depth = walkViewTree(view, textRules(option, parameter), &reader, outputs);
    if (!depth)
        return std::nullopt;
    return XMLAndStructureText {XMLText {xml.take(), *depth}, structure.take()};
}

} // namespace velmora
