#include "viewtree/build/UIView+XMLText.h"

#include "core/RunOnMainThread.h"
#include "viewtree/build/StructureTextWriter.h"
#include "viewtree/build/UIView+XML.h"
#include "viewtree/build/XMLAttributeProviders.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLTextWriter.h"
#include "viewtree/walk/ViewTreeDepth.h"
#include "viewtree/walk/ViewTreeOutputs.h"

#include <Foundation/NSThread.h>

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

static OutputKind textKind(const XMLBuildOption& option)
{
    switch (option.optionCase()) {
    case XMLBuildOption::Case::basic:
        return OutputKind::basicXML;
    case XMLBuildOption::Case::geometry:
        return OutputKind::geometryXML;
    case XMLBuildOption::Case::selectors:
        return OutputKind::selectorsXML;
    default:
        return OutputKind::otherXML;
    }
}

std::optional<XMLText> buildXMLText(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter)
{
    // The writers are made on main too, where the walk writes: a text whose room was reserved on
    // the caller's thread came from that thread's heap, and a get-structure's peak grew by about
    // 5 MiB.
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return buildXMLText(view, option, parameter); });
    XMLBuildReader reader(option, parameter);
    XMLTextWriter writer(textKind(option));
    const auto depth = walkViewTree(view, textRules(option, parameter), &reader, writer);
    if (!depth)
        return std::nullopt;
    return XMLText {writer.take(), *depth};
}

std::optional<XMLAndStructureText> buildBasicXMLAndStructureText(
    UIView& view, const XMLBuilderParameter& parameter)
{
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return buildBasicXMLAndStructureText(view, parameter); });
    const auto option = XMLBuildOption::basic();
    XMLBuildReader reader(option, parameter);
    XMLTextWriter xml(OutputKind::basicXML);
    StructureTextWriter structure;
    ViewTreeOutputs outputs {xml, structure};
    const auto depth = walkViewTree(view, textRules(option, parameter), &reader, outputs);
    if (!depth)
        return std::nullopt;
    return XMLAndStructureText {XMLText {xml.take(), *depth}, structure.take()};
}

} // namespace velmora
