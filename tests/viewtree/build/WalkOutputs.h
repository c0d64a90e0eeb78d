#pragma once

#include "viewtree/build/ElementTreeBuilder.h"
#include "viewtree/build/StructureTextWriter.h"
#include "viewtree/build/UIView+XML.h"
#include "viewtree/build/XMLAttributeProviders.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLBuilderParameter.h"
#include "viewtree/build/XMLTextWriter.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/walk/ViewTreeOutputs.h"
#include "viewtree/walk/ViewTreeWalk.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

/// What every output makes of one walk of a build. Main thread only.
struct WalkOutputs {
    std::optional<std::size_t> depth;
    std::shared_ptr<velmora::XMLAdapter> tree;
    std::string text;
    std::optional<std::string> structure;
};

/// One walk of view's tree as a build with option makes it, without controller information,
/// into the element tree, the XML text and the structure text at once.
inline WalkOutputs walkOutputs(UIView& view, const velmora::XMLBuildOption& option)
{
    using namespace velmora;
    const XMLBuilderParameter parameter(nullptr, nullptr, nullptr, false, false);
    XMLBuildReader reader(option, parameter);
    ElementTreeBuilder tree;
    XMLTextWriter text(OutputKind::otherXML);
    StructureTextWriter structure;
    ViewTreeOutputs outputs {tree, text, structure};
    WalkOutputs made;
    made.depth = walkViewTree(view, buildRules(option, parameter), &reader, outputs);
    made.tree = tree.take();
    made.text = text.take();
    made.structure = structure.take();
    return made;
}
